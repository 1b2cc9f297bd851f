/*
 * Runs the game through the shared start-up with the desktop's entry.
 */
#include "app/app.h"

int main(int argc, char** argv) {
  sprout::DesktopEntry entry;
  return sprout::RunMain(argc, argv, entry);
}
