// The program: command line, backends, main loop.
#pragma once

namespace sprout {

int RunMain(int argc, char** argv);

}  // namespace sprout
