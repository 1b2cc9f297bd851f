// Scenes of the engine: the registry of builders, loading now, at the end of the frame, or
// asynchronously.
#include <map>

#include "platform/engine.h"
#include "platform/log.h"

namespace sprout {

namespace {
// A function-local static is built on first use, so a scene can be registered from another file's
// static initialiser whatever the link order. The transparent comparator lets HasScene search with
// a string_view.
std::map<std::string, Engine::SceneBuilder, std::less<>>& Registry() {
  static std::map<std::string, Engine::SceneBuilder, std::less<>> r;
  return r;
}
}  // namespace

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  // Registering a name again replaces its builder.
  Registry()[name] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) {
  return Registry().contains(name);
}

std::vector<std::string> Engine::SceneNames() {
  std::vector<std::string> out;
  for (auto& [name, b] : Registry()) out.push_back(name);
  return out;
}

bool Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
    return false;
  }
  // Only the name is kept, so of several calls before the switch the last one wins.
  pendingScene_ = name;
  return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  if (!HasScene(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
    op->failed = true;
    return op;
  }
  asyncLoads_.push_back(op);
  return op;
}

// A scene put in place replaces whatever was asked for before it: a transition still under way
// must not take the child back to the scene it was heading for.
void Engine::CancelQueuedLoads() {
  pendingScene_.clear();
  for (auto& op : asyncLoads_) op->failed = true;
  asyncLoads_.clear();
}

void Engine::UnloadScene() {
  // Collected first, because DestroyImmediate takes objects out of the scene and would disturb a
  // walk over roots_.
  std::vector<GameObject*> doomed;
  for (Transform* r : roots_)
    if (!r->gameObject().keepAcrossLoads_) doomed.push_back(&r->gameObject());
  for (GameObject* o : doomed) DestroyImmediate(o);
  scheduler_.Sweep();
}

bool Engine::LoadSceneNow(const std::string& name) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Log::Error("Scene '" + name + "' couldn't be loaded: it is not registered");
    return false;
  }
  SceneBuilder builder = it->second;
  CancelQueuedLoads();
  UnloadScene();
  sceneName_ = name;
  sceneShown_ = false;
  // A scene that came a moment after a tap (the house, a balloon) may meet that tap's second.
  doubleTapAt_ = lastLiftPx_;
  doubleTapUntil_ = time_ - lastLiftTime_ < kDoubleTapTime ? lastLiftTime_ + kDoubleTapTime : -1e9;
  BeginBuild();
  builder(*this);
  EndBuild();
  return true;
}

}  // namespace sprout
