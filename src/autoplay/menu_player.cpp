/*
 * Opens a scene from a balloon menu by working out a way through its pages and tapping along it.
 * Open picks the balloon that leads to the scene, OpenThrough waits for a resting page, asks Route
 * for the page balloons in between, and presses each in turn before the goal. Waiting and tapping
 * run game frames, so objects may vanish between steps; those needed later are held in a Ref and
 * tested again. The first step that fails ends the attempt, with its reason in the report.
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

// A page is on screen when it rests at the origin in x and y; the small tolerance absorbs rounding
// left over from the move.
bool Shown(const BallonsPage& p) {
  const Vec3 at = p.transform().position();
  return !p.isPopping && std::abs(at.x) < 1e-3f && std::abs(at.y) < 1e-3f;
}
}  // namespace

MenuPlayer::MenuPlayer(Engine& engine, std::function<void()> advance, int frameBudget)
    : engine_(engine), fingers_(engine, std::move(advance)) {
  // The deadline is set once and the frame count never goes back, so all Open calls on one player
  // share this budget.
  fingers_.SetDeadline(frameBudget);
}

MenuReport MenuPlayer::report() const {
  MenuReport r = report_;
  r.frames = fingers_.frames();
  return r;
}

bool MenuPlayer::Fail(const std::string& why) {
  report_.success = false;
  report_.reason = why;
  return false;
}

bool MenuPlayer::WaitUntil(const std::function<bool()>& ready, int limit) {
  for (int i = 0; i < limit && !fingers_.Exhausted(); ++i) {
    if (ready()) return true;
    fingers_.Wait(1);
  }
  // One more look after the last frame, so a condition met by that very frame still counts, as it
  // does when the budget has run out.
  return ready();
}

BallonsPage* MenuPlayer::RestingPage() {
  BallonsPage* shown = nullptr;
  WaitUntil(
      [&] {
        // Cleared on each try, or a page seen at rest in an earlier frame could be returned after
        // it had moved away.
        shown = nullptr;
        for (BallonsPage* p : engine_.FindObjectsOfType<BallonsPage>()) {
          if (p->isPopping) return false;
          if (Shown(*p)) shown = p;
        }
        return shown != nullptr;
      },
      kPageMove);
  return shown;
}

bool MenuPlayer::Route(BallonsPage* from, BallonsPage* to, std::vector<BallonMenu*>& out) const {
  // Breadth first over the page balloons, so the way is the shortest.
  std::map<BallonsPage*, std::pair<BallonsPage*, BallonMenu*>> came;
  std::deque<BallonsPage*> open{from};
  came[from] = {nullptr, nullptr};
  const auto pages = engine_.FindObjectsOfType<BallonsPage>();
  while (!open.empty()) {
    BallonsPage* p = open.front();
    open.pop_front();
    if (p == to) break;
    for (BallonMenu* b : p->gameObject().GetComponentsInChildren<BallonMenu>()) {
      // The search through children would also find balloons of a page nested in this one; only
      // those whose nearest page is p can be tapped from p.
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
  // Walks back from the goal, putting each balloon in front: for A to B to C, the balloon to C
  // goes in first, then the one to B before it. When from and to are the same page the way is
  // empty.
  for (BallonsPage* p = to; p != from; p = came[p].first) out.insert(out.begin(), came[p].second);
  return true;
}

bool MenuPlayer::Press(BallonMenu& balloon) {
  Ref<BallonMenu> b = &balloon;
  if (!WaitUntil([&] { return b && b->AllowClick; }, kPageMove))
    return Fail("balloon " + balloon.gameObject().Path() + " takes no press");
  const Collider2D* c = b->_collider2D.get();
  if (!c) return Fail("balloon " + b->gameObject().Path() + " has no collider");
  const Rect r = c->bounds();
  const Vec3 at{r.x + r.width / 2, r.y + r.height / 2, 0};
  const Camera* cam = Camera::mainOf(engine_);
  if (!cam || !cam->ViewRect().Contains(at.xy()))
    return Fail("balloon " + b->gameObject().Path() + " is off the screen");
  // Checked before the tap, so that a press never lands on something else and the failure names
  // what lies on top.
  if (Physics2D::OverlapPoint(at.xy()) != c) {
    const Collider2D* top = Physics2D::OverlapPoint(at.xy());
    return Fail("balloon " + b->gameObject().Path() + " is covered by " +
                (top ? top->gameObject().Path() : std::string("nothing")));
  }
  fingers_.Tap(kFinger, at);
  ++report_.presses;
  return true;
}

bool MenuPlayer::Open(const std::string& scene) {
  // Page balloons are left out because their SceneName names a page of this menu, not a scene to
  // load.
  for (BallonMenu* b : engine_.FindObjectsOfType<BallonMenu>())
    if (!b->PopPage && (b->SceneName == scene || b->TargetScene() == scene))
      return OpenThrough(b, scene);
  return OpenThrough(nullptr, scene);
}

bool MenuPlayer::Open(const std::string& scene, int settingVal1, int settingVal2) {
  for (BallonMenu* b : engine_.FindObjectsOfType<BallonMenu>())
    if (!b->PopPage && (b->SceneName == scene || b->TargetScene() == scene) &&
        b->settingVal1 == settingVal1 && b->settingVal2 == settingVal2)
      return OpenThrough(b, scene);
  return OpenThrough(
      nullptr, scene + " with " + std::to_string(settingVal1) + " " + std::to_string(settingVal2));
}

bool MenuPlayer::OpenThrough(BallonMenu* target, const std::string& scene) {
  if (!target) {
    if (engine_.FindObjectsOfType<BallonsPage>().empty()) return Fail("the scene has no menu");
    return Fail("no balloon opens " + scene);
  }
  BallonsPage* page = target->GetComponentInParent<BallonsPage>();
  BallonsPage* at = RestingPage();
  if (!at) return Fail("no menu page comes to rest");
  std::vector<BallonMenu*> way;
  if (!page || !Route(at, page, way))
    return Fail("no balloon leads from " + at->PageName + " to the balloon of " + scene);
  Ref<BallonMenu> goal = target;
  for (BallonMenu* step : way) {
    Ref<BallonsPage> next;
    // The next page is looked up before the press, so the wait below watches that one page arrive.
    for (BallonsPage* p : engine_.FindObjectsOfType<BallonsPage>())
      if (p->gameObject().name == step->SceneName) next = p;
    if (!Press(*step)) return false;
    if (!WaitUntil([&] { return next && Shown(*next); }, kPageMove))
      return Fail("page " + step->SceneName + " did not come in");
  }
  if (!goal) return Fail("the balloon of " + scene + " went away");
  // Worked out before the press, since the goal balloon may be gone once its scene is being
  // replaced.
  const std::string loaded = AspectRatioSceneName::GetSceneName(goal->TargetScene());
  if (!Press(*goal)) return false;
  // The name alone is not enough: the scene is reported open only when its objects have started
  // too.
  if (!WaitUntil([&] { return engine_.activeSceneName() == loaded && engine_.AllStarted(); },
                 kSceneArrives))
    return Fail("scene " + loaded + " did not open");
  report_.scene = loaded;
  return true;
}

}  // namespace sprout
