#include "app/web_console.h"

#include <emscripten.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/console.h"
#include "app/game_host.h"

namespace sprout {
namespace {

// The console's host in a page: the game's frames and sounds as headless, the pictures not
// (yet) taken.
class PageHost : public GameHost {
 public:
  using GameHost::GameHost;
  bool Screenshot(const std::string&, std::string& error) override {
    error = "the page takes no screenshots";
    return false;
  }
};

struct PageConsole {
  explicit PageConsole(Engine& engine) : host(engine), console(engine, host, out, err) {}
  PageHost host;
  std::ostringstream out, err;
  Console console;
  int lines = 0;
  std::string reply;  // kept until the next command: the page reads it from here
};

std::unique_ptr<PageConsole>& Shared() {
  static std::unique_ptr<PageConsole> console;
  return console;
}

}  // namespace

void OfferConsole(Engine& engine) {
  Shared() = std::make_unique<PageConsole>(engine);
}

}  // namespace sprout

// Called by page.js: the command's output and error text, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* sprout_command(const char* line) {
  auto& c = sprout::Shared();
  if (!c) return R"({"ok":false,"output":"","error":"the game is still starting"})";
  c->out.str({});
  c->err.str({});
  const bool ok = c->console.Execute(line ? line : "", ++c->lines);
  c->reply = nlohmann::json{{"ok", ok}, {"output", c->out.str()}, {"error", c->err.str()}}.dump();
  return c->reply.c_str();
}
