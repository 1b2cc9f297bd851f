// sprout-pack OUTDIR [--speech-rate HZ] [--icons DIR]: makes the content pack that a build
// without the system's fonts and voice reads (content_pack.h), and with --icons the game's icon
// as PNG at the sizes a home screen asks for.
//
// What goes in is what the game itself asks for: every registered scene is loaded and run for a
// few frames with an empty pack in use, and each picture and clip it asks the pack for is
// collected. Those are then made from the emoji font and the voice, beside copies of the fonts.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/asset_paths.h"
#include "content/content_pack.h"
#include "content/pack_writer.h"
#include "content/speech.h"
#include "platform/decoder.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_decoder.h"
#include "platform/settings_store.h"
#include "scenes/scene_catalog.h"

namespace {

using namespace sprout;

// Frames each scene runs: enough for the work it puts off past its first frame (menu pictures,
// the catalogue's clips).
constexpr int kFramesPerScene = 45;

struct Wanted {
  std::vector<std::string> pictures, spoken;
  std::set<std::string> seenPictures, seenSpoken;
  std::set<std::string> voices;
};

Wanted Walk() {
  Wanted w;
  const std::string voice = SharedSpeech().voiceTag();
  WatchPackMisses([&w, &voice](PackKind kind, std::string_view v, std::string_view text) {
    const std::string t(text);
    if (kind == PackKind::kPicture) {
      if (w.seenPictures.insert(t).second) w.pictures.push_back(t);
    } else if (v == voice) {
      if (w.seenSpoken.insert(t).second) w.spoken.push_back(t);
    } else {
      w.voices.insert(std::string(v));
    }
  });
  UseContentPack(ContentPack());
  RegisterScenes();
  {
    Engine engine;
    for (const std::string& name : Engine::SceneNames()) {
      if (!engine.LoadSceneNow(name)) continue;
      for (int i = 0; i < kFramesPerScene; ++i) engine.Frame(1.0 / 30.0);
    }
  }
  WatchPackMisses(nullptr);
  UseContentPack(std::nullopt);
  return w;
}

bool WritePicture(const std::string& path, const Texture& t, std::string& error) {
  return WritePng(path, t.rgba(), t.width(), t.height(), t.width() * 4, error);
}

// The game's icon (assets/desktop) as icon-N.png in `dir`, N pixels square.
bool WriteIcons(const std::filesystem::path& dir, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot make " + dir.string() + ": " + ec.message();
    return false;
  }
  for (int size : {192, 512}) {
    auto icon = CurrentDecoder()->LoadSvg(AssetPath("desktop/sprout-icon.svg"), size, size, error);
    if (!icon) return false;
    const std::string path = (dir / ("icon-" + std::to_string(size) + ".png")).string();
    if (!WritePicture(path, *icon, error)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out, icons;
  int rate = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--speech-rate" && i + 1 < argc)
      rate = std::atoi(argv[++i]);
    else if (a == "--icons" && i + 1 < argc)
      icons = argv[++i];
    else if (out.empty() && !a.empty() && a[0] != '-')
      out = a;
    else
      out.clear(), i = argc;
  }
  if (out.empty()) {
    std::cerr << "usage: sprout-pack OUTDIR [--speech-rate HZ] [--icons DIR]\n";
    return 2;
  }
  // The walk must not read or change the player's settings, progress or kept content.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("sprout-pack-" + std::to_string(::getpid()));
  std::filesystem::create_directories(scratch);
  SetPrefsDirectory(scratch);
  Random::InitState(1);
  Log::SetQuiet(true);
  SetDecoder(&SdlDecoder());

  if (std::string why; !icons.empty() && !WriteIcons(icons, why)) {
    std::cerr << "sprout-pack: " << why << "\n";
    return 1;
  }
  Wanted w = Walk();
  PackContents contents;
  contents.pictures = w.pictures;
  contents.spoken = w.spoken;
  contents.speechRate = rate;
  PackReport report;
  std::string error;
  const bool ok = WriteContentPack(out, contents, WritePicture, report, error);
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  Log::SetQuiet(false);
  if (!ok) {
    std::cerr << "sprout-pack: " << error << "\n";
    return 1;
  }
  for (const std::string& v : w.voices)
    std::cerr << "sprout-pack: clips asked in another voice are left out: " << v << "\n";
  for (const std::string& m : report.missing) std::cerr << "sprout-pack: cannot make " << m << "\n";
  std::cout << "sprout-pack: " << out << ": " << report.fonts << " fonts, " << report.pictures
            << " pictures, " << report.clips << " clips\n";
  return report.missing.empty() ? 0 : 1;
}
