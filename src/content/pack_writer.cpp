/*
 * Gathers fonts, pictures and spoken clips into a pack folder, then writes the manifest that lists
 * them. WriteContentPack drives one Writing object through the three kinds in turn; each step
 * finds its content, writes a file and only then records it in the pack. Content that cannot be
 * found goes into the report and the run goes on, while a failed write sets the error and ends it.
 * Resampled shrinks clips on their way out.
 */
#include "content/pack_writer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "content/content_pack.h"
#include "content/font_lookup.h"
#include "content/glyphs.h"
#include "platform/wav.h"

namespace sprout {

namespace {

namespace fs = std::filesystem;

// Holds references to WriteContentPack's arguments, so it must not outlive that call. True from a
// method means the run may go on, not that anything was written.
struct Writing {
  const std::string& dir;
  ContentPack pack;
  PackReport& report;
  std::string& error;
  std::map<std::string, std::string> copied;  // font file -> its name in the pack

  bool Folder(const std::string& file) {
    std::error_code ec;
    fs::create_directories(fs::path(dir) / fs::path(file).parent_path(), ec);
    if (ec) error = "cannot make " + (fs::path(dir) / fs::path(file).parent_path()).string();
    return !ec;
  }

  // Copies the face found for (family, bold) and records it under that key; `exact` tells
  // whether the family itself was found.
  bool Font(const std::string& family, bool bold, bool* exact = nullptr) {
    FontMatch m = LookupFont(family, bold);
    if (exact) *exact = m.exact;
    std::error_code ec;
    if (m.file.empty() || !fs::is_regular_file(m.file, ec)) {
      report.missing.push_back("font " + family + (bold ? " bold" : " regular"));
      return true;
    }
    // Several families or weights can resolve to one file: it is copied and counted once, yet each
    // key gets its own entry below.
    auto [it, fresh] = copied.try_emplace(m.file);
    if (fresh) {
      it->second = PackFileFor("fonts", m.file, fs::path(m.file).extension().string());
      if (!Folder(it->second)) return false;
      fs::copy_file(m.file, fs::path(dir) / it->second, fs::copy_options::overwrite_existing, ec);
      if (ec) {
        error = "cannot copy " + m.file + ": " + ec.message();
        return false;
      }
      ++report.fonts;
    }
    // The entry names the copy relative to the pack, not the system's path.
    m.file = it->second;
    pack.AddFont(family, bold, m);
    return true;
  }

  bool Picture(const std::string& text, const PictureFileWriter& write) {
    auto t = EmojiStrikePicture(text);
    if (!t) {
      report.missing.push_back("picture " + text);
      return true;
    }
    const std::string file = PackFileFor("pictures", text, ".png");
    std::string why;
    if (!Folder(file)) return false;
    if (!write((fs::path(dir) / file).string(), *t, why)) {
      error = "cannot write " + file + ": " + why;
      return false;
    }
    pack.AddPicture(text, file);
    ++report.pictures;
    return true;
  }

  bool Clip(const std::string& text, const PackContents& c, Speech& speech) {
    auto clip = speech.Say(text);
    if (!clip) {
      report.missing.push_back("speech " + text);
      return true;
    }
    AudioBuffer audio{clip->sampleRate(), clip->channels(), clip->samples()};
    // Speech looks a packed clip up by this same tag and the exact text, so both go into the
    // entry.
    const std::string tag = speech.voiceTag();
    // Rates only go down: a 22050 clip with 16000 asked is resampled, with 44100 asked it is left
    // alone.
    if (c.speechRate > 0 && c.speechRate < audio.sampleRate) audio = Resampled(audio, c.speechRate);
    const std::string file = PackFileFor("speech", tag + '\n' + text, ".wav");
    if (!Folder(file)) return false;
    const std::vector<std::uint8_t> bytes = EncodeWav(audio);
    std::ofstream out(fs::path(dir) / file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (bytes.empty() || !out) {
      error = "cannot write " + file;
      return false;
    }
    pack.AddClip(tag, text, file);
    ++report.clips;
    return true;
  }
};

}  // namespace

bool WriteContentPack(const std::string& dir, const PackContents& contents,
                      const PictureFileWriter& writePicture, PackReport& report,
                      std::string& error) {
  Writing w{dir, ContentPack(dir), report, error, {}};
  for (const FontFamily& f : FontFamilies()) {
    // Picture fonts are not copied; emoji go in one by one through Picture.
    if (f.pictures) continue;
    bool exact = false;
    if (!w.Font(f.family, f.bold, &exact)) return false;
    // The glyphs look for a stand-in only when the family is missing.
    if (f.sansFallback && !exact && !w.Font("sans-serif", f.bold)) return false;
  }
  for (const std::string& text : contents.pictures)
    if (!w.Picture(text, writePicture)) return false;
  Speech& speech = contents.speech ? *contents.speech : SharedSpeech();
  for (const std::string& text : contents.spoken)
    if (!w.Clip(text, contents, speech)) return false;
  // Comes last, so this run writes a manifest only after every step before it succeeded.
  std::ofstream out(fs::path(dir) / ContentPack::kManifest, std::ios::binary | std::ios::trunc);
  out << w.pack.Manifest();
  if (!out) error = "cannot write the manifest in " + dir;
  return static_cast<bool>(out);
}

AudioBuffer Resampled(const AudioBuffer& audio, int rate) {
  AudioBuffer out{rate, audio.channels, {}};
  const int frames = audio.frames();
  // Returning here also keeps a zero rate out of the division below.
  if (rate <= 0 || audio.sampleRate <= 0 || frames == 0) return out;
  const double step = static_cast<double>(audio.sampleRate) / rate;  // input frames per output
  // Only whole output frames are made: 5 input frames at step 2 give 2, and the last input frame
  // is dropped.
  const auto n = static_cast<int>(std::floor(frames / step));
  out.samples.resize(static_cast<std::size_t>(n * audio.channels));
  for (int j = 0; j < n; ++j) {
    // With step 1.5, output 1 spans 1.5 to 3: frame 1 counts half and frame 2 fully, and the sum
    // is divided by 1.5.
    const double t0 = j * step, t1 = t0 + step;
    for (int ch = 0; ch < audio.channels; ++ch) {
      double sum = 0;
      // Each input frame counts for the part of [t0, t1) it covers.
      for (auto i = static_cast<int>(t0); i < frames && i < t1; ++i) {
        const double cover = std::min<double>(i + 1, t1) - std::max<double>(i, t0);
        sum += cover * static_cast<double>(
                           audio.samples[static_cast<std::size_t>(i * audio.channels + ch)]);
      }
      out.samples[static_cast<std::size_t>(j * audio.channels + ch)] =
          static_cast<float>(sum / step);
    }
  }
  return out;
}

}  // namespace sprout
