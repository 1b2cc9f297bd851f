/*
 * Quiets the log and installs the SDL decoder before any test runs.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/sdl/sdl_decoder.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  sprout::Log::SetQuiet(true);
  sprout::SetDecoder(&sprout::SdlDecoder());
  return RUN_ALL_TESTS();
}
