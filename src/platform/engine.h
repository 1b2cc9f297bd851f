// The engine: owns the scene objects, runs the frame, loads scenes by name.
//
// One frame, in order: input (and the collider under each touch); fixed steps (50 a second, as
// many as the elapsed time holds); Start of what has not started; Update; timed sequences;
// LateUpdate; draw; end of frame (deferred destroys, freeing what was destroyed, a pending
// scene switch). A press that began before a newly loaded scene was first drawn never reaches
// that scene (InputState::IgnoreFingersDownNow).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/sequence.h"
#include "platform/touch.h"

namespace sprout {

class Backend;

// Progress of an asynchronous scene load.
struct AsyncOperation {
  std::string sceneName;
  bool isDone = false;
  bool failed = false;  // no such scene, or cancelled by a scene loaded before it
  float progress = 0;
  int framesLeft = 1;  // the load completes at the end of a later frame
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine components and static helpers talk to (the most recently created one).
  static Engine& Current();
  static Engine* CurrentOrNull();

  // --- Scene objects -------------------------------------------------------------------------
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  // Copies `original` and its subtree under `parent` (keeping the local transform). References
  // inside the copied tree are re-pointed at the copies; references outside keep their target.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  // Destroyed at the end of the frame.
  void Destroy(GameObject* o);
  void Destroy(Component* c);
  // Destroyed now: before the call returns the object is disabled (OnDisable, OnDestroy, its
  // sequences stopped), detached from its parent, no longer found, hit or drawn, and every Ref
  // to it reads null. Its storage is freed at the end of the frame, so code still running on
  // it (its own Update or sequence, a pass that holds it) may go on reading it until then.
  void DestroyImmediate(GameObject* o);
  void DestroyImmediate(Component* c);
  void DontDestroyOnLoad(GameObject* o);

  const std::vector<Transform*>& roots() const { return roots_; }
  // "A/B/C": names from a root down; null when absent.
  GameObject* FindByPath(std::string_view path) const;
  std::size_t objectCount() const { return pool_.size(); }

  // Every component of type T on active objects (or all objects), in creation order.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Transform* r : roots_) r->gameObject().GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Transform* r : roots_)
      if (T* t = r->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  // Between BeginBuild and EndBuild, Awake and OnEnable wait, so that a builder can set the
  // fields of all its components first. Builds nest.
  void BeginBuild();
  void EndBuild();

  // --- Scenes ----------------------------------------------------------------------------------
  using SceneBuilder = std::function<void(Engine&)>;
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(std::string_view name);
  static std::vector<std::string> SceneNames();
  // Replaces the current scene at the end of this frame. False when no such scene exists.
  bool LoadScene(const std::string& name);
  // Starts a load that completes at the end of the next frame.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // Replaces the current scene right now (start-up, tests, the console). Loads asked for before
  // and not yet done are cancelled (an asynchronous one ends `failed`).
  bool LoadSceneNow(const std::string& name);
  const std::string& activeSceneName() const { return sceneName_; }

  // --- Running ---------------------------------------------------------------------------------
  // Runs one whole frame of `dt` seconds.
  void Frame(double dt);
  // True when every component on an active object has had its Start.
  bool AllStarted() const { return startQueue_.empty(); }

  Scheduler& sequences() { return scheduler_; }
  InputState& input() { return input_; }
  const InputState& input() const { return input_; }
  // This frame's touches with the topmost collider under each (see touch.h); resolved again
  // when the touches changed since.
  const std::vector<TouchHit>& touchHits();

  float deltaTime() const { return static_cast<float>(delta_); }
  double time() const { return time_; }
  std::uint64_t frameCount() const { return frame_; }
  int targetFrameRate = 30;
  int vSyncCount = 1;

  int screenWidth() const { return screenW_; }
  int screenHeight() const { return screenH_; }
  void SetScreenSize(int w, int h);

  Backend* backend() const { return backend_; }
  void SetBackend(Backend* b) { backend_ = b; }

  // --- Application -----------------------------------------------------------------------------
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Handed to the backend; the URL is passed as one argument, never through a shell.
  void OpenURL(const std::string& url);
  bool isMobilePlatform() const;

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  void OnAttached(Component* c);
  void Wake(Component* c);
  void Enable(Component* c);
  void Disable(Component* c);
  void ActivateTree(GameObject& o);
  void DeactivateTree(GameObject& o);
  void DestroyTree(GameObject* o);
  void DestroyComponentNow(Component* c);
  void Bury(GameObject* o);
  void FreeBuried();
  void RunStarts();
  void EndOfFrame();
  void UnloadScene();
  void CancelQueuedLoads();
  void Compact();
  GameObject* CopyTree(const GameObject& src, Transform* parent,
                       std::vector<std::pair<const Object*, Object*>>& map);

  std::vector<std::unique_ptr<GameObject>> pool_;
  std::vector<Transform*> roots_;
  std::vector<Component*> active_;  // enabled components on active objects, enable order
  std::vector<Component*> startQueue_;
  std::vector<Component*> buildQueue_;
  std::vector<GameObject*> doomedObjects_;
  std::vector<Component*> doomedComponents_;
  // Destroyed, out of the scene, waiting to be freed at the end of the frame.
  std::vector<std::unique_ptr<GameObject>> buriedObjects_;
  std::vector<std::unique_ptr<Component>> buriedComponents_;
  bool activeDirty_ = false;
  int building_ = 0;

  Scheduler scheduler_;
  InputState input_;
  TouchHits touchHits_;
  double delta_ = 0, time_ = 0, fixedAccumulator_ = 0;
  std::uint64_t frame_ = 0;
  int screenW_ = 1280, screenH_ = 800;
  Backend* backend_ = nullptr;
  bool quitRequested_ = false;

  std::string sceneName_;
  // False from a scene load until that scene's first frame has been drawn: fingers that go
  // down meanwhile were pressed on what the child saw before, and the new scene ignores them.
  bool sceneShown_ = true;
  // The second tap of a double tap whose first tap switched the scene: a press near the last
  // lift of the scene before, soon after it, is no press in the new scene.
  // A child's double tap: the second press comes within kDoubleTapTime seconds of the first
  // lift, within kDoubleTapReach of the screen's height of it.
  static constexpr double kDoubleTapTime = 0.4;
  static constexpr float kDoubleTapReach = 0.1f;
  void GuardDoubleTap();
  void NoteLifts();
  Vec2 lastLiftPx_;
  double lastLiftTime_ = -1e9;
  Vec2 doubleTapAt_;
  double doubleTapUntil_ = -1e9;
  std::string pendingScene_;
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
  Engine* previous_ = nullptr;
};

}  // namespace sprout
