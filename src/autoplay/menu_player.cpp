/*
 * Opens a scene from a balloon menu through injected taps alone. OpenWith waits for a started menu
 * and picks the goal balloon. OpenThrough finds the resting page, asks Route for the page balloons
 * in between, presses each and waits for its page, then presses the goal and waits for the scene.
 * The waits run frames through one TouchDriver, so they share one frame budget. A failed step
 * records its reason through Fail and passes false up the chain. Objects can vanish during a wait,
 * so balloons and pages needed after one are held by Ref and tested again.
 */
#include "autoplay/menu_player.h"

#include <deque>
#include <map>
#include <utility>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics2d.h"
#include "shell/ballon.h"
#include "shell/ballons_page.h"
#include "shell/scene_names.h"

namespace sprout {

namespace {
constexpr int kFinger = 0;
constexpr int kPageMove = 150;      // frames a page move may take (2 s, and some)
constexpr int kSceneArrives = 150;  // the inflate, the pop, the clouds and the load

// A page counts as shown when it is not popping and lies within 0.001 of the world origin in x and
// y; its z plays no part.
bool Shown(const BallonsPage& p) {
  const Vec3 at = p.transform().position();
  return !p.isPopping && std::abs(at.x) < 1e-3f && std::abs(at.y) < 1e-3f;
}
}  // namespace

MenuPlayer::MenuPlayer(Engine& engine, int frameBudget)
    : MenuPlayer(engine, nullptr, frameBudget) {}

MenuPlayer::MenuPlayer(Engine& engine, std::function<void()> advance, int frameBudget)
    : engine_(engine), advance_(std::move(advance)), fingers_(engine) {
  // The finger's frame count starts at zero and is not reset between openings, so this budget
  // covers everything the player does in its lifetime.
  fingers_.SetDeadline(frameBudget);
}

MenuReport MenuPlayer::report() const {
  MenuReport r = report_;
  r.frames = fingers_.frames();
  return r;
}

// Returns false so that a caller can record the reason and stop in one statement.
bool MenuPlayer::Fail(const std::string& why) {
  report_.success = false;
  report_.reason = why;
  return false;
}

// Tests before it waits, so a condition that already holds costs no frame. The test after the loop
// catches one that came true in the last frame run, and still gives one answer when the budget is
// already spent.
FrameTask<bool> MenuPlayer::WaitUntil(std::function<bool()> ready, int limit) {
  for (int i = 0; i < limit && !fingers_.Exhausted(); ++i) {
    if (ready()) co_return true;
    co_await fingers_.Wait(1);
  }
  co_return ready();
}

FrameTask<BallonsPage*> MenuPlayer::RestingPage() {
  BallonsPage* shown = nullptr;
  co_await WaitUntil(
      [&] {
        shown = nullptr;
        for (BallonsPage* p : engine_.FindObjectsOfType<BallonsPage>()) {
          // One popping page makes the whole menu count as moving, even when another page already
          // sits at the centre.
          if (p->isPopping) return false;
          if (Shown(*p)) shown = p;
        }
        return shown != nullptr;
      },
      kPageMove);
  co_return shown;
}

FrameTask<bool> MenuPlayer::MenuArrived() {
  // A menu asked for a moment ago (the house just pressed) is still on its way, or built but
  // not yet started: its balloons know neither their colliders nor their pages until then.
  co_return co_await WaitUntil(
      [&] { return engine_.AllStarted() && !engine_.FindObjectsOfType<BallonsPage>().empty(); },
      kSceneArrives);
}

bool MenuPlayer::Route(BallonsPage* from, BallonsPage* to,
                       std::vector<Ref<BallonMenu>>& out) const {
  // Breadth first over the page balloons, so the way is the shortest.
  std::map<BallonsPage*, std::pair<BallonsPage*, BallonMenu*>> came;
  std::deque<BallonsPage*> open{from};
  // The start has no predecessor, but its entry marks it as visited, so balloons leading back to
  // it are not followed in a circle.
  came[from] = {nullptr, nullptr};
  const auto pages = engine_.FindObjectsOfType<BallonsPage>();
  while (!open.empty()) {
    BallonsPage* p = open.front();
    open.pop_front();
    if (p == to) break;
    for (BallonMenu* b : p->gameObject().GetComponentsInChildren<BallonMenu>()) {
      // The search through children also finds balloons of pages nested under this one; those
      // belong to the nearer page and would give a step that cannot be tapped from here.
      if (!b->PopPage || b->GetComponentInParent<BallonsPage>() != p) continue;
      for (BallonsPage* q : pages)
        if (q->gameObject().name == b->SceneName && !came.count(q)) {
          came[q] = {p, b};
          open.push_back(q);
        }
    }
  }
  if (!came.count(to)) return false;
  out.clear();
  // Walks back from the goal, putting each balloon in front: for A to B to C it adds the balloon
  // on B, then the one on A before it. When `from` is `to` the way is empty, which still counts as
  // found.
  for (BallonsPage* p = to; p != from; p = came[p].first) out.insert(out.begin(), came[p].second);
  return true;
}

FrameTask<bool> MenuPlayer::Press(Ref<BallonMenu> b) {
  if (!b) co_return Fail("the menu went away");
  // Named now: the balloon may be gone by the time a reason is written.
  const std::string name = "balloon " + b->gameObject().Path();
  // A vanished balloon also ends the wait, so that the failure is told at once and not after all
  // the frames have passed.
  const bool takes = co_await WaitUntil([&] { return !b || b->AllowClick; }, kPageMove);
  if (!takes) co_return Fail(name + " takes no press");
  if (!b) co_return Fail(name + " went away (another scene came)");
  const Collider2D* c = b->_collider2D.get();
  if (!c) co_return Fail(name + " has no collider");
  const Rect r = c->bounds();
  const Vec3 at{r.x + r.width / 2, r.y + r.height / 2, 0};
  const Camera* cam = Camera::mainOf(engine_);
  if (!cam || !cam->ViewRect().Contains(at.xy())) co_return Fail(name + " is off the screen");
  // The tap goes to the topmost collider at the point, so the balloon's own must be on top there
  // or something else would take the press.
  if (Physics2D::OverlapPoint(at.xy()) != c) {
    const Collider2D* top = Physics2D::OverlapPoint(at.xy());
    co_return Fail(name + " is covered by " +
                   (top ? top->gameObject().Path() : std::string("nothing")));
  }
  co_await fingers_.Tap(kFinger, at);
  ++report_.presses;
  co_return true;
}

bool MenuPlayer::Open(const std::string& scene) {
  FrameTask<bool> task = OpenTask(scene);
  return RunToEnd(task, advance_);
}

bool MenuPlayer::Open(const std::string& scene, int settingVal1, int settingVal2) {
  FrameTask<bool> task = OpenTask(scene, settingVal1, settingVal2);
  return RunToEnd(task, advance_);
}

FrameTask<bool> MenuPlayer::OpenTask(std::string scene) {
  co_return co_await OpenWith(
      scene, [](const BallonMenu&) { return true; }, scene);
}

FrameTask<bool> MenuPlayer::OpenTask(std::string scene, int settingVal1, int settingVal2) {
  co_return co_await OpenWith(
      scene,
      [settingVal1, settingVal2](const BallonMenu& b) {
        return b.settingVal1 == settingVal1 && b.settingVal2 == settingVal2;
      },
      scene + " with " + std::to_string(settingVal1) + " " + std::to_string(settingVal2));
}

// The arguments are taken by value because the task outlives the call that makes it: it still
// needs them after frames have passed.
FrameTask<bool> MenuPlayer::OpenWith(std::string scene, std::function<bool(const BallonMenu&)> pick,
                                     std::string described) {
  const bool arrived = co_await MenuArrived();
  if (!arrived) co_return Fail("the scene has no menu");
  // Page balloons are left out, since they lead to a page and not to a scene. The first match
  // decides: if its way fails, no other balloon is tried.
  for (BallonMenu* b : engine_.FindObjectsOfType<BallonMenu>())
    if (!b->PopPage && (b->SceneName == scene || b->TargetScene() == scene) && pick(*b))
      co_return co_await OpenThrough(b, described);
  co_return Fail("no balloon opens " + described);
}

FrameTask<bool> MenuPlayer::OpenThrough(Ref<BallonMenu> goal, std::string scene) {
  // Everything found here is held by Ref and looked at again after every frame: a balloon
  // pressed by someone else may replace the whole menu while the player waits.
  Ref<BallonsPage> page = goal->GetComponentInParent<BallonsPage>();
  BallonsPage* at = co_await RestingPage();
  if (!at) co_return Fail("no menu page comes to rest");
  if (!goal) co_return Fail("the balloon of " + scene + " went away");
  std::vector<Ref<BallonMenu>> way;
  if (!page || !Route(at, page, way))
    co_return Fail("no balloon leads from " + at->PageName + " to the balloon of " + scene);
  for (const Ref<BallonMenu>& step : way) {
    if (!step) co_return Fail("the menu went away");
    // The name and the page are looked up before the press, while the balloon surely still exists;
    // afterwards only `next` and this copy are used.
    const std::string target = step->SceneName;
    Ref<BallonsPage> next;
    for (BallonsPage* p : engine_.FindObjectsOfType<BallonsPage>())
      if (p->gameObject().name == target) next = p;
    const bool pressed = co_await Press(step);
    if (!pressed) co_return false;
    const bool shown = co_await WaitUntil([&] { return !next || Shown(*next); }, kPageMove);
    if (!shown || !next) co_return Fail("page " + target + " did not come in");
  }
  if (!goal) co_return Fail("the balloon of " + scene + " went away");
  // Worked out before the press, because the goal may go away with its menu when the new scene
  // loads.
  const std::string loaded = AspectRatioSceneName::GetSceneName(goal->TargetScene());
  const bool pressed = co_await Press(goal);
  if (!pressed) co_return false;
  // The name alone is not enough: the scene can be active before its objects have started.
  const bool opened = co_await WaitUntil(
      [&] { return engine_.activeSceneName() == loaded && engine_.AllStarted(); }, kSceneArrives);
  if (!opened) co_return Fail("scene " + loaded + " did not open");
  report_.scene = loaded;
  co_return true;
}

}  // namespace sprout
