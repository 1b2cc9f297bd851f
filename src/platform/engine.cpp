/*
 * Keeps the trees of scene objects and drives their components through each frame. The pool owns
 * the objects, while roots_ and the children lists link them with plain pointers, so destroying
 * one means unlinking it, moving it to a buried list and freeing it later. An attached component
 * passes through Wake, Enable and the start queue, at once or when the outermost build ends.
 * Enabled components stand in active_, whose slots are emptied rather than removed while passes
 * may be walking it by index; Compact closes the gaps afterwards.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cassert>

#include "platform/backend.h"
#include "platform/camera.h"

namespace sprout {

namespace {
Engine* g_current = nullptr;

// Re-points references that target the original tree at the matching copies.
class Repointer : public NullInspector {
 public:
  explicit Repointer(const std::vector<std::pair<const Object*, Object*>>& map) : map_(map) {}
  void Reference(std::string_view, RefBase& r, bool (*accepts)(Object*)) override {
    Object* target = r.GetObject();
    if (!target) return;
    for (auto& [from, to] : map_)
      if (from == target) {
        // When the copy does not fit the field's type, the reference stays on the original.
        if (accepts(to)) r.Reset(to);
        return;
      }
  }

 private:
  // Held by reference, so the map must outlive the visitor; in Instantiate both are locals of one
  // call.
  const std::vector<std::pair<const Object*, Object*>>& map_;
};
}  // namespace

// The new engine becomes the current one and remembers the one it displaced, for the destructor to
// put back.
Engine::Engine() : previous_(g_current) {
  g_current = this;
}

Engine::~Engine() {
  while (!roots_.empty()) DestroyImmediate(&roots_.back()->gameObject());
  scheduler_.Sweep();
  FreeBuried();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::Current() {
  assert(g_current && "no engine is running");
  return *g_current;
}

Engine* Engine::CurrentOrNull() {
  return g_current;
}

// --- Objects -----------------------------------------------------------------------------------

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
  if (parent && parent->IsDestroyed()) {
    // Made under a destroyed object (by code still running on it): born destroyed with it.
    GameObject* orphan = CreateObject(std::move(name));
    // The caller still gets an object it can read, but a buried one, released by the next
    // FreeBuried.
    DestroyImmediate(orphan);
    return orphan;
  }
  auto o = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = o.get();
  // Remembering the slot lets Bury take the object out of the pool without searching for it.
  raw->poolIndex_ = pool_.size();
  pool_.push_back(std::move(o));
  Transform& t = raw->transform_;
  t.parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(&t);
  raw->activeInHierarchy_ = parent ? parent->gameObject().activeInHierarchy() : true;
  return raw;
}

// Works depth first and records each original beside its copy, so that references can be
// re-pointed once the whole tree exists.
GameObject* Engine::CopyTree(const GameObject& src, Transform* parent,
                             std::vector<std::pair<const Object*, Object*>>& map) {
  GameObject* o = CreateObject(src.name, parent);
  o->activeSelf_ = src.activeSelf_;
  o->activeInHierarchy_ = o->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
  Transform& t = o->transform_;
  t.localPosition_ = src.transform_.localPosition_;
  t.localRotation_ = src.transform_.localRotation_;
  t.localScale_ = src.transform_.localScale_;
  t.MarkDirty();
  map.emplace_back(&src, o);
  map.emplace_back(&src.transform_, &t);
  for (auto& c : src.components_) {
    if (c->IsDestroyed()) continue;
    Component* copy = o->Attach(c->Clone());
    map.emplace_back(c.get(), copy);
  }
  for (Transform* ch : src.transform_.children_) CopyTree(ch->gameObject(), &t, map);
  return o;
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
  // The build holds back Awake and OnEnable until the references are re-pointed; otherwise a copy
  // could wake up and act on the original's objects. Inside an outer build the copies wait for
  // that one to end.
  BeginBuild();
  std::vector<std::pair<const Object*, Object*>> map;
  GameObject* root = CopyTree(original, parent, map);
  Repointer repoint(map);
  for (auto& [from, to] : map)
    if (auto* c = dynamic_cast<Component*>(to)) c->Inspect(repoint);
  EndBuild();
  return root;
}

void Engine::Destroy(GameObject* o) {
  if (!o || o->destroyed_ || o->pendingDestroy_) return;
  o->pendingDestroy_ = true;
  doomedObjects_.push_back(o);
}

// Nothing stops a component from being queued twice: DestroyComponentNow erases all its entries,
// so no later entry is left pointing at freed storage.
void Engine::Destroy(Component* c) {
  if (!c || c->IsDestroyed()) return;
  doomedComponents_.push_back(c);
}

void Engine::DontDestroyOnLoad(GameObject* o) {
  if (!o) return;
  while (o->parent()) o = o->parent();  // only whole trees survive
  o->keepAcrossLoads_ = true;
}

// For "A/B/C" the head is "A", then the loop looks up "B" and "C" in turn, until no slash is left.
// Only the first root with a matching name is tried: if it lacks the rest of the path, the result
// is null even when a second root of that name has it.
GameObject* Engine::FindByPath(std::string_view path) const {
  if (path.empty()) return nullptr;
  std::size_t cut = path.find('/');
  std::string_view head = path.substr(0, cut);
  Transform* t = nullptr;
  for (Transform* r : roots_)
    if (r->gameObject().name == head) {
      t = r;
      break;
    }
  while (t && cut != std::string_view::npos) {
    path = path.substr(cut + 1);
    cut = path.find('/');
    t = t->Find(path.substr(0, cut));
  }
  return t ? &t->gameObject() : nullptr;
}

// --- Lifecycle ---------------------------------------------------------------------------------

void Engine::BeginBuild() {
  ++building_;
}

void Engine::EndBuild() {
  if (--building_ > 0) return;
  // Components queued during the build are woken and enabled in the order they were added.
  std::vector<Component*> queue;
  // Swapped out first, so that an Awake which opens a build of its own fills a fresh queue instead
  // of growing the one being walked.
  queue.swap(buildQueue_);
  for (Component* c : queue) {
    // Components on inactive objects are dropped here, since ActivateTree wakes them later. A
    // component queued twice does no harm: awoken_ and enableCalled_ make the second turn do
    // nothing.
    if (!c || c->IsDestroyed() || !c->owner_->activeInHierarchy()) continue;
    if (!c->awoken_) Wake(c);
    // Asked again because Awake may have destroyed or disabled the component, or deactivated its
    // object.
    if (!c->IsDestroyed() && c->enabled_ && c->owner_->activeInHierarchy()) Enable(c);
  }
}

void Engine::OnAttached(Component* c) {
  if (c->owner_->destroyed_) {  // added to a destroyed object: never woken
    c->destroyed_ = true;
    return;
  }
  if (building_ > 0) {
    buildQueue_.push_back(c);
    return;
  }
  if (!c->owner_->activeInHierarchy()) return;  // woken on first activation
  Wake(c);
  if (!c->IsDestroyed() && c->enabled_ && c->owner_->activeInHierarchy()) Enable(c);
}

void Engine::Wake(Component* c) {
  // Set before the call, so that an activation caused by Awake itself does not wake the component
  // a second time.
  c->awoken_ = true;
  c->Awake();
}

// All the bookkeeping is done before OnEnable, so a Disable called from inside it finds the slot
// to empty. queuedForStart_ keeps a component that is switched off and on before its Start from
// being queued twice.
void Engine::Enable(Component* c) {
  if (c->enableCalled_ || c->IsDestroyed()) return;
  c->enableCalled_ = true;
  c->activeIndex_ = static_cast<int>(active_.size());
  active_.push_back(c);
  if (!c->started_ && !c->queuedForStart_) {
    c->queuedForStart_ = true;
    startQueue_.push_back(c);
  }
  c->OnEnable();
}

void Engine::Disable(Component* c) {
  if (!c->enableCalled_) return;
  c->enableCalled_ = false;
  if (c->activeIndex_ >= 0) {
    // Emptied, not erased: a pass in Frame may be walking active_ by index, and erasing would
    // shift components it has yet to reach.
    active_[static_cast<std::size_t>(c->activeIndex_)] = nullptr;
    c->activeIndex_ = -1;
    activeDirty_ = true;
  }
  c->OnDisable();
}

void Engine::ActivateTree(GameObject& o) {
  o.activeInHierarchy_ = true;
  // Walked by index, because an Awake or OnEnable may attach components and so move the list's
  // storage.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (c->IsDestroyed()) continue;
    if (building_ > 0) {
      buildQueue_.push_back(c);
      continue;
    }
    if (!c->awoken_) Wake(c);
    if (!o.activeInHierarchy_) return;  // Awake deactivated its own object
    if (c->enabled_ && !c->IsDestroyed()) Enable(c);
  }
  for (std::size_t i = 0; i < o.transform_.children_.size(); ++i)
    o.transform_.children_[i]->gameObject().UpdateActiveInHierarchy(o.activeInHierarchy_);
}

void Engine::DeactivateTree(GameObject& o) {
  // Cleared before the callbacks, so that a component attached from an OnDisable is not woken on
  // an object that is going inactive.
  o.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    scheduler_.StopAllOf(c);
    Disable(c);
  }
  for (std::size_t i = 0; i < o.transform_.children_.size(); ++i)
    o.transform_.children_[i]->gameObject().UpdateActiveInHierarchy(false);
}

// Ends the component's part in the engine but leaves its storage to the caller. OnDestroy is
// called only if Awake was.
void Engine::DestroyComponentNow(Component* c) {
  if (c->IsDestroyed()) return;
  Disable(c);
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  scheduler_.ForgetOwner(c);
  // The queues hold plain pointers, so they must drop the component before it is freed. Batches
  // already taken out by RunStarts or EndBuild still hold it and check IsDestroyed instead.
  if (c->queuedForStart_) std::erase(startQueue_, c);
  std::erase(buildQueue_, c);
  std::erase(doomedComponents_, c);
}

void Engine::DestroyTree(GameObject* o) {
  // Marked before any OnDestroy runs, so that a callback destroying this object again returns at
  // once.
  o->destroyed_ = true;
  o->transform_.destroyed_ = true;
  for (auto& c : o->components_) DestroyComponentNow(c.get());
  // An OnDestroy may destroy (and so detach) one of the children: walk a copy.
  const std::vector<Transform*> children = o->transform_.children_;
  for (Transform* ch : children)
    if (!ch->gameObject().destroyed_) DestroyTree(&ch->gameObject());
}

void Engine::Bury(GameObject* o) {
  // The subtree stays whole; its objects leave the pool (slots swapped with the last one).
  for (Transform* ch : o->transform_.children_) Bury(&ch->gameObject());
  std::erase(doomedObjects_, o);
  std::size_t i = o->poolIndex_;
  buriedObjects_.push_back(std::move(pool_[i]));
  // With five objects and i = 1, the object in slot 4 moves to slot 1 and its poolIndex_ follows.
  // The last slot needs no move, and its pointer is already null by now, so the poolIndex_ line
  // would dereference null.
  if (i != pool_.size() - 1) {
    pool_[i] = std::move(pool_.back());
    pool_[i]->poolIndex_ = i;
  }
  pool_.pop_back();
}

void Engine::FreeBuried() {
  // Taken out first: a destructor that destroys something buries it for the next round.
  while (!buriedComponents_.empty() || !buriedObjects_.empty()) {
    auto objects = std::move(buriedObjects_);
    auto components = std::move(buriedComponents_);
    buriedObjects_.clear();
    buriedComponents_.clear();
    components.clear();  // before the objects that owned them
    objects.clear();
  }
}

// The order matters: the object's enabled components get OnDisable before the first OnDestroy, and
// the tree is unlinked from its parent or the roots before its storage changes hands.
void Engine::DestroyImmediate(GameObject* o) {
  if (!o || o->destroyed_) return;
  if (o->activeInHierarchy_) DeactivateTree(*o);
  if (o->destroyed_) return;  // an OnDisable destroyed it already
  DestroyTree(o);
  Transform& t = o->transform_;
  auto& siblings = t.parent_ ? t.parent_->children_ : roots_;
  std::erase(siblings, &t);
  t.parent_ = nullptr;
  Bury(o);
}

void Engine::DestroyImmediate(Component* c) {
  if (!c || c->IsDestroyed()) return;
  DestroyComponentNow(c);
  auto& list = c->owner_->components_;
  auto it = std::find_if(list.begin(), list.end(),
                         [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  if (it == list.end()) return;
  buriedComponents_.push_back(std::move(*it));
  list.erase(it);
}

// --- Frame -------------------------------------------------------------------------------------

void Engine::SetScreenSize(int w, int h) {
  // A size of 0 by 0 is kept as 1 by 1, so that dividing by it stays possible.
  screenW_ = std::max(1, w);
  screenH_ = std::max(1, h);
}

const std::vector<TouchHit>& Engine::touchHits() {
  if (touchHits_.version() != input_.version()) touchHits_.Resolve(input_, Camera::mainOf(*this));
  return touchHits_.all();
}

void Engine::RunStarts() {
  std::vector<Component*> batch;
  while (!startQueue_.empty()) {
    // Start may enable further components; they land in the emptied queue and get their own Start
    // in the next round, still in this frame.
    batch.swap(startQueue_);
    for (Component* c : batch) {
      // Cleared even when Start is skipped, so that a component disabled meanwhile is queued again
      // by its next Enable.
      c->queuedForStart_ = false;
      if (c->IsDestroyed() || c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
    batch.clear();
  }
}

// Closes the gaps Disable left and renumbers: [a, null, c] becomes [a, c], and the index of c goes
// from 2 to 1. It must not run during a pass over active_.
void Engine::Compact() {
  if (!activeDirty_) return;
  std::erase(active_, nullptr);
  for (std::size_t i = 0; i < active_.size(); ++i) active_[i]->activeIndex_ = static_cast<int>(i);
  activeDirty_ = false;
}

void Engine::NoteLifts() {
  for (const Touch& t : input_.touches())
    if (t.phase == TouchPhase::Ended) {
      lastLiftPx_ = t.position;
      lastLiftTime_ = time_;
    }
}

// After a lift at 10.0 s and a scene load at 10.1 s, presses are checked until 10.4 s; on a screen
// 800 high, one within 80 pixels of that lift is ignored. The fingers are collected first, so the
// touches are not altered while being walked.
void Engine::GuardDoubleTap() {
  if (time_ > doubleTapUntil_) return;
  const float reach = kDoubleTapReach * static_cast<float>(screenH_);
  std::vector<int> doomed;
  for (const Touch& t : input_.touches())
    if (t.phase == TouchPhase::Began && Distance(t.position, doubleTapAt_) <= reach)
      doomed.push_back(t.fingerId);
  for (int id : doomed) input_.IgnoreFinger(id);
}

void Engine::Frame(double dt) {
  ++frame_;
  delta_ = dt;
  time_ += dt;
  scheduler_.BeginFrame(frame_);
  if (backend_) backend_->PollEvents(*this);
  input_.BeginFrame();
  if (!sceneShown_) input_.IgnoreFingersDownNow();
  GuardDoubleTap();
  NoteLifts();
  touchHits_.Resolve(input_, Camera::mainOf(*this));

  constexpr double kFixed = 0.02;
  fixedAccumulator_ += dt;
  // A step of 0.05 s runs two fixed steps and carries 0.01 over; the next 0.05 then makes three.
  // The small tolerance keeps rounding from costing a step.
  while (fixedAccumulator_ >= kFixed - 1e-9) {
    fixedAccumulator_ -= kFixed;
    // The count is taken up front, so components enabled during the pass wait for a later one. The
    // list cannot shrink meanwhile, as Disable only empties slots.
    for (std::size_t i = 0, n = active_.size(); i < n; ++i)
      if (Component* c = active_[i]; c && c->started_) c->FixedUpdate();
  }
  // Coming after the fixed steps, a component started here gets Update this frame but its first
  // FixedUpdate in a later one.
  RunStarts();
  for (std::size_t i = 0, n = active_.size(); i < n; ++i)
    if (Component* c = active_[i]; c && c->started_) c->Update();
  scheduler_.Tick(dt, frame_);
  for (std::size_t i = 0, n = active_.size(); i < n; ++i)
    if (Component* c = active_[i]; c && c->started_) c->LateUpdate();
  Compact();
  if (backend_) backend_->Render(*this);
  // Set before EndOfFrame, because a scene loaded there sets it back to false.
  sceneShown_ = true;
  EndOfFrame();
}

void Engine::EndOfFrame() {
  while (!doomedComponents_.empty()) {
    Component* c = doomedComponents_.back();
    // Popped before the call, which edits this list itself; whatever the callbacks add is handled
    // by the same loop.
    doomedComponents_.pop_back();
    DestroyImmediate(c);
  }
  while (!doomedObjects_.empty()) {
    GameObject* o = doomedObjects_.back();
    doomedObjects_.pop_back();
    DestroyImmediate(o);
  }
  scheduler_.Sweep();
  Compact();
  FreeBuried();

  std::string next;
  next.swap(pendingScene_);
  for (std::size_t i = 0; i < asyncLoads_.size(); ++i) {
    auto& op = asyncLoads_[i];
    // With framesLeft at 1, the first frame end lowers it to 0 and the second completes the load.
    // A completed load takes precedence over LoadScene's request, and the last one completed wins.
    if (op->framesLeft-- > 0) continue;
    op->isDone = true;
    op->progress = 1;
    next = op->sceneName;
  }
  // Finished loads leave the list before LoadSceneNow, which marks those still in it as failed.
  std::erase_if(asyncLoads_, [](const auto& op) { return op->isDone; });
  if (!next.empty()) {
    LoadSceneNow(next);
    Compact();
    FreeBuried();  // the old scene: nothing of it is on the stack here
  }
}

// --- Application -------------------------------------------------------------------------------

void Engine::OpenURL(const std::string& url) {
  if (backend_) backend_->OpenURL(url);
}

bool Engine::isMobilePlatform() const {
  return backend_ && backend_->IsMobile();
}

}  // namespace sprout
