/*
 * Turns a press on a menu balloon into either a page change or a scene change. Update polls the
 * collider each frame; a page balloon swaps its own BallonsPage for the one named by SceneName,
 * while a scene balloon runs Animation as a sequence that ends in the load. GameSettings carries
 * the two mode values across to the next scene, and AllowClick gates presses throughout.
 */
#include "shell/ballon.h"

#include <cmath>

#include "board/utils.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/renderer.h"
#include "platform/time.h"
#include "shell/ballons_page.h"
#include "shell/game_settings.h"
#include "shell/scene_loader.h"
#include "shell/scene_names.h"

namespace sprout {

namespace {
constexpr float kInflate = 0.5f;  // seconds
}  // namespace

void BallonMenu::Start() {
  sceneLoader = engine().FindObjectOfType<SceneLoader>();
  audioSource = GetComponent<AudioSource>();
  _collider2D = GetComponent<Collider2D>();
  floater = GetComponent<Floater>();
  isPopped = false;
}

void BallonMenu::FixFloating() {
  if (floater) floater->FixFloating();
}

void BallonMenu::RestartFloating() {
  if (floater) floater->RestartFloating();
}

void BallonMenu::Update() {
  Touch t;
  if (!_collider2D || !Utils::InputDown(_collider2D, t) || !AllowClick) return;
  if (PopPage) {
    SwitchPage();
    return;
  }
  // Cleared before the sequence starts, so a further press does not start a second one.
  AllowClick = false;
  StartSequence(Animation());
}

void BallonMenu::SwitchPage() {
  BallonsPage* current = GetComponentInParent<BallonsPage>();
  BallonsPage* target = nullptr;
  for (BallonsPage* p : engine().FindObjectsOfType<BallonsPage>())
    if (p->gameObject().name == SceneName) {
      target = p;
      break;
    }
  // Both must be at rest: a switch that moved only one of them would leave two pages in sight
  // or none.
  if (!current || !target || current->isPopping || target->isPopping) return;
  current->Fade();
  target->Pop();
}

std::string BallonMenu::TargetScene() const {
  // With checkDivisionStyle set and DivisionStyle 1, a SceneName of "Div" gives "Div_2"; with
  // style 0 it stays "Div".
  return checkDivisionStyle && GameSettings::DivisionStyle > 0 ? SceneName + "_2" : SceneName;
}

Sequence BallonMenu::Animation() {
  GameSettings::settingVal1 = settingVal1;
  GameSettings::settingVal2 = settingVal2;
  // Includes the balloons on other objects, so no second balloon found here can start its own load
  // during the animation.
  for (BallonMenu* b : engine().FindObjectsOfType<BallonMenu>()) b->AllowClick = false;
  isPopped = true;

  if (audioSource) {
    audioSource->volume = GameSettings::EffectsVolume;
    audioSource->loop = false;
    audioSource->clip = InflateSound;
    audioSource->Play();
  }
  if (auto* group = GetComponent<SortingGroup>()) group->sortingOrder += 1;

  // Taken once, so each frame scales from the starting size and growth does not compound: from 1,
  // the balloon is at 1.1 after 0.25 s and 1.2 after 0.5 s. Only x is read, so the scale becomes
  // uniform.
  const float size = Baloon ? Baloon->localScale().x : 1;
  const float titleSize = Title ? Title->localScale().x : 1;
  float t = 0;
  const float T = kInflate;
  do {
    t += Time::deltaTime();
    if (Baloon) Baloon->SetLocalScale(Vec3::One() * Lerp(size, size * 1.2f, t / T));
    // The sine factor multiplies the growth: at 0.5 s it is about 1.12, so a title of scale 1 ends
    // near 1.68.
    if (Title)
      Title->SetLocalScale(Vec3::One() * Lerp(titleSize, titleSize * 1.5f, t / T) *
                           (std::sin(t * 5) * 0.2f + 1));
    if (Baloon)
      Baloon->SetPosition(Baloon->position() + Vec3{0, 0.25f * Time::deltaTime(), 0} +
                          Vec3{0.004f * std::sin(t * 10), 0, 0});
    co_await NextFrame();
  } while (t < T);

  if (Baloon)
    if (auto* animator = Baloon->gameObject().GetComponent<Animator>()) animator->SetTrigger("Pop");
  if (audioSource && PopSound) {
    audioSource->clip = PopSound;
    audioSource->Play();
  }
  co_await WaitSeconds(0.1f);
  if (Baloon) Utils::ClearChilds(*Baloon);
  co_await WaitSeconds(0.3f);

  const std::string scene = TargetScene();
  // A balloon that asks for the transition still opens its scene directly when no SceneLoader was
  // found.
  if (sceneLoader && UseSceneLoader)
    sceneLoader->LoadSceneAsync(scene);
  else
    ButtonActions::LoadSceneByName(scene);
  co_await NextFrame();
}

void BallonMenu::Inspect(Inspector& in) {
  Field(in, "AllowClick", AllowClick);
  Field(in, "InflateSound", InflateSound);
  Field(in, "PopSound", PopSound);
  Field(in, "audioSource", audioSource);
  Field(in, "_collider2D", _collider2D);
  Field(in, "SceneName", SceneName);
  Field(in, "PopPage", PopPage);
  Field(in, "Baloon", Baloon);
  Field(in, "sceneLoader", sceneLoader);
  Field(in, "Title", Title);
  Field(in, "UseSceneLoader", UseSceneLoader);
  Field(in, "settingVal1", settingVal1);
  Field(in, "settingVal2", settingVal2);
  Field(in, "checkDivisionStyle", checkDivisionStyle);
  Field(in, "isPopped", isPopped);
}

}  // namespace sprout
