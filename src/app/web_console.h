// The automation console in a page: the page's script sends one line at a time through
// `window.sprout.command(line)` and gets the one JSON line the command prints. The frames a
// command asks for run at once, at the fixed frame time, as headless.
#pragma once

namespace sprout {

class Engine;

// Lets the page's script drive `engine` from now on.
void OfferConsole(Engine& engine);

}  // namespace sprout
