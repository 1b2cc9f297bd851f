// Making a content pack (content_pack.h) from the system's content: the emoji pictures at the
// font's own detail, the spoken clips in a voice, and copies of the font files the glyphs look
// up. Run natively (by `sprout-pack`) with no pack in use.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/speech.h"
#include "platform/texture.h"

namespace sprout {

struct PackContents {
  std::vector<std::string> pictures;  // emoji texts
  std::vector<std::string> spoken;    // texts said by `speech`
  // The clips come from it as the game gets them (kept, else made); null: SharedSpeech().
  Speech* speech = nullptr;
  // The rate the clips are kept at (lower is smaller); 0 keeps the synthesiser's own.
  int speechRate = 0;
};

// Writes a texture as a PNG file; false with the reason in `error`.
using PictureFileWriter =
    std::function<bool(const std::string& path, const Texture& texture, std::string& error)>;

struct PackReport {
  int fonts = 0, pictures = 0, clips = 0;  // files written
  std::vector<std::string> missing;        // what could not be made, one line each
};

// Writes the pack of `contents` into `dir` (created; files already there are replaced) with
// its manifest. False with the reason in `error` when the folder or a file cannot be written;
// a picture or clip the system cannot make is left out and named in the report.
bool WriteContentPack(const std::string& dir, const PackContents& contents,
                      const PictureFileWriter& writePicture, PackReport& report,
                      std::string& error);

// `audio` at `rate` frames a second, each output sample the average of the input it covers
// (linearly interpolated), so that a lower rate does not fold high sounds down.
AudioBuffer Resampled(const AudioBuffer& audio, int rate);

}  // namespace sprout
