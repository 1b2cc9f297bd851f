// The tracing scenes: one letter (or digit) at a time to trace with the finger, its picture
// beside it, the previous / next / home buttons and the pen mascot where it fits.
//   LetterTracing  the alphabet, lower case or upper case by the menu's settingVal1
//   NumberTracing  the digits 0-9
#pragma once

namespace sprout {

class Engine;

void BuildLetterTracing(Engine& engine);
void BuildNumberTracing(Engine& engine);

}  // namespace sprout
