/*
 * Turns the argument list into an Options value in one pass from left to right, then checks the
 * combinations that no single option can judge alone. Names are compared whole and a value is the
 * next argument, so "--seed=5" is refused as unknown. The first problem ends parsing with its
 * reason in `error`, and an option given twice keeps its last value.
 */
#include "app/options.h"

#include <charconv>

namespace sprout {

namespace {
// Splits at the first 'x', so "800x600x2" fails on the leftover "x2". `w` may already be
// overwritten when the height fails; the caller then drops its whole Options.
bool ParseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  auto num = [](const std::string& t, int& out) {
    // from_chars stops quietly at the first character it cannot use, so the end pointer is checked
    // as well: "800px" would otherwise pass as 800. Empty text fails through the error code.
    auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && out >= 64 && out <= 16384;
  };
  return num(s.substr(0, x), w) && num(s.substr(x + 1), h);
}
}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves the loop's own `i` forward, so the value is not read as an option on the next round.
    // Whatever follows is taken, even another option: "--log --dev" names the log file "--dev".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--dev") {
      o.dev = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--script") {
      if (!value(v)) return std::nullopt;
      o.script = v;
    } else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      if (v.empty()) {
        error = "option --scene needs a scene name";
        return std::nullopt;
      }
      o.scene = v;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // Being unsigned, this refuses a minus sign as well as a number beyond 64 bits.
      std::uint64_t seed = 0;
      auto r = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
        error = "option --seed needs a whole number, not '" + v + "'";
        return std::nullopt;
      }
      o.seed = seed;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      if (!ParseSize(v, o.width, o.height)) {
        error = "option --size needs WIDTHxHEIGHT in pixels (64 to 16384), not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--log") {
      if (!value(v)) return std::nullopt;
      o.logFile = v;
    } else if (a == "--config-dir") {
      if (!value(v)) return std::nullopt;
      o.configDir = v;
    } else if (a == "--demo") {
      o.demo = true;
    } else if (a == "--demo-folder") {
      if (!value(v)) return std::nullopt;
      // Giving a folder or a number of stops implies the tour, so --demo itself may be left out.
      o.demo = true;
      o.demoFolder = v;
    } else if (a == "--demo-stops") {
      if (!value(v)) return std::nullopt;
      int stops = 0;
      auto r = std::from_chars(v.data(), v.data() + v.size(), stops);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || stops < 1) {
        error = "option --demo-stops needs a count of one or more, not '" + v + "'";
        return std::nullopt;
      }
      o.demo = true;
      o.demoStops = stops;
    } else {
      error = "unknown option '" + a + "' (try --help)";
      return std::nullopt;
    }
  }
  // These checks wait for the end of the loop so that the order of options does not matter. They
  // also hold beside --help: "--help --headless" is an error. "--demo --script F" is reported
  // here, before the tour's own check.
  if (o.script && !o.headless) {
    error = "option --script needs --headless";
    return std::nullopt;
  }
  if (o.demo && (o.script || o.headless)) {
    error = "option --demo plays on its own: leave out --headless and --script";
    return std::nullopt;
  }
  // Past this point a script and headless mode are either both set or both absent.
  if (o.headless && !o.script) {
    error = "option --headless needs --script FILE (or --script - for standard input)";
    return std::nullopt;
  }
  return o;
}

// The default size is spelled out in this text, so it must be changed together with width and
// height in Options.
std::string UsageText() {
  return "Usage: sprout [options]\n"
         "A learning game: counting, sums and letters for children of four to eight.\n\n"
         "  --headless           run without a window (needs --script)\n"
         "  --script FILE|-      automation commands from FILE or standard input\n"
         "  --scene NAME         start in scene NAME instead of the start-up scene\n"
         "  --seed N             fix the random source (tests, demos)\n"
         "  --size WxH           window or headless screen size (default 1280x800)\n"
         "  --fullscreen         start in fullscreen (F11 toggles it)\n"
         "  --dev                development: keys A, X, C switch the mascot's faces\n"
         "  --log FILE           write the diagnostic log to FILE instead of standard error\n"
         "  --config-dir DIR     keep the settings in DIR\n"
         "  --demo               a tour of the game played by itself, a screenshot a step\n"
         "                       (in a window when there is a display, else headless)\n"
         "  --demo-folder DIR    the same, its screenshots in DIR\n"
         "  --demo-stops N       the same, only its first N scenes\n"
         "  --help, --version\n";
}

}  // namespace sprout
