/*
 * Hands the arguments to RunMain, whose result becomes the exit code.
 */
#include "app/run.h"

int main(int argc, char** argv) {
  return sprout::RunMain(argc, argv);
}
