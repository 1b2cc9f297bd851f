// A small tracing board built by hand: a camera, a tracer with its fill, guide and mask, a star
// template, a handle and a demonstration, and one letter of three strokes:
//   stroke 0: a line from (-1.5, 1) to (0.5, 1), curve points 0.2 apart, stars at 0 and 10
//   stroke 1: a line from (0.5, 1) down to (0.5, -1), curve points 0.2 apart, stars at 0 and 10
//   stroke 2: a dot at (1.5, -1.5)
// The letter's sprite is 256 x 256 texels over the square from (-2, -2) to (2, 2), so world x
// maps to texel (x + 2) * 64. A finger acts through the real input path.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/particle_system.h"
#include "platform/physics2d.h"
#include "platform/random.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "shell/game_settings.h"
#include "sound/sound_effects.h"
#include "tracing/letter_tracer.h"
#include "tracing/letter_tracer_auto.h"
#include "tracing/letter_tracer_drag.h"
#include "tracing/letter_tracer_draw_mask.h"
#include "tracing/letter_tracer_letter.h"
#include "tracing/letter_tracer_star.h"
#include "tracing/simple_bezier_curve.h"
#include "tracing/straight_curve.h"

namespace sprout::testing {

class TracerTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;
  Engine engine;
  LetterTracer* tracer = nullptr;
  LetterTracerLetter* letter = nullptr;
  LetterTracerAuto* demo = nullptr;
  SoundEffects* effects = nullptr;

  void SetUp() override {
    Audio().Reset();
    Random::InitState(3);
    GameSettings::settingVal1 = 0;
    engine.BeginBuild();
    GameObject* cam = engine.CreateObject("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetLocalPosition({0, 0, -10});

    GameObject* fx = engine.CreateObject("SoundEffects");
    fx->AddComponent<AudioSource>();
    effects = fx->AddComponent<SoundEffects>();
    effects->CompleteCheering = Clip("cheer");

    GameObject* holder = engine.CreateObject("Letters");
    auto* catalogue = holder->AddComponent<EnglishLetterTracers>();
    GameObject* l = engine.CreateObject("Letter_t", &holder->transform());
    l->transform().SetPosition({5, 5, 0});  // moved onto the tracer when laid out
    letter = l->AddComponent<LetterTracerLetter>();
    letter->letter = 't';
    auto* shape = l->AddComponent<SpriteRenderer>();
    shape->sprite = Sprite::Create(Texture::Create(256, 256, Color::White()), {0.5f, 0.5f}, 64);
    Line(l, 0, {-1.5f, 1}, {0.5f, 1});
    Line(l, 1, {0.5f, 1}, {0.5f, -1});
    GameObject* dot = engine.CreateObject("Dot", &l->transform());
    dot->transform().SetLocalPosition({1.5f, -1.5f, 0});
    auto* d = dot->AddComponent<LetterTracerSection>();
    d->isDot = true;
    d->Index = 2;
    catalogue->LetterTracerLowerCase = {letter};

    GameObject* t = engine.CreateObject("LetterTracer");
    t->AddComponent<AudioSource>();
    tracer = t->AddComponent<LetterTracer>();
    tracer->collectStarSound = Clip("star");
    tracer->Fill = engine.CreateObject("Fill", &t->transform())->AddComponent<SpriteRenderer>();
    tracer->Fill->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    tracer->Dashed = engine.CreateObject("Dashed", &t->transform())->AddComponent<SpriteRenderer>();
    tracer->Dashed->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    tracer->Stroke = engine.CreateObject("Stroke", &t->transform())->AddComponent<SpriteRenderer>();
    GameObject* m = engine.CreateObject("Mask", &t->transform());
    m->AddComponent<SpriteMask>()->alphaCutoff = 0.2f;
    tracer->mask = m->AddComponent<LetterTracerDrawMask>();
    engine.CreateObject("Stars", &t->transform());
    GameObject* star = engine.CreateObject("StarTemplate", &t->transform());
    star->AddComponent<SpriteRenderer>();
    tracer->starTemplate = star->AddComponent<LetterTracerStar>();
    star->SetActive(false);
    GameObject* h = engine.CreateObject("Handle", &t->transform());
    h->AddComponent<CircleCollider2D>()->radius = 0.3f;
    h->AddComponent<AudioSource>()->clip = Clip("hum");
    h->AddComponent<LetterTracerDrag>();
    GameObject* a = engine.CreateObject("Demonstration", &t->transform());
    demo = a->AddComponent<LetterTracerAuto>();
    demo->effects = engine.CreateObject("Trail", &a->transform())->AddComponent<ParticleSystem>();
    demo->PointParticles =
        engine.CreateObject("Burst", &a->transform())->AddComponent<ParticleSystem>();
    engine.EndBuild();
    Frames(1);
    WaitForHandle();
  }

  static std::shared_ptr<AudioClip> Clip(const char* name) {
    return AudioClip::FromSamples(name, 8000, 1, std::vector<float>(800, 0.1f));
  }
  void Line(GameObject* l, int index, Vec2 from, Vec2 to) {
    GameObject* o = engine.CreateObject("Stroke" + std::to_string(index), &l->transform());
    o->AddComponent<LetterTracerSection>()->Index = index;
    auto* c = o->AddComponent<SimpleBezierCurve>();
    c->ControlPoints = StraightLine(Vec3(from), Vec3(to));
    c->Resolution = 10;
    c->CaluculateCurve();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(kFrame);
  }
  // Runs frames until the handle accepts input (at most two seconds).
  void WaitForHandle() {
    for (int i = 0; i < 60 && !tracer->DragReady; ++i) Frames(1);
    ASSERT_TRUE(tracer->DragReady);
  }
  Vec2 Screen(Vec3 world) const { return Camera::main()->WorldToScreenPoint(world).xy(); }
  void Down(Vec3 at) {
    engine.input().FingerDown(0, Screen(at));
    Frames(1);
  }
  void Move(Vec3 at) {
    engine.input().FingerMove(0, Screen(at));
    Frames(1);
  }
  void Up() {
    engine.input().FingerUp(0);
    Frames(1);
  }
  Vec3 Handle() const { return tracer->drag->transform().position(); }
  Vec3 Point(int i) const { return tracer->curve->GetCurvePointWorldPosition(i); }
  // Presses the handle and pulls it to the end of the current stroke, one curve point a frame;
  // the finger stays down unless `lift`. A dot is pressed.
  void TraceStroke(bool lift = true) {
    Down(Handle());
    if (!tracer->curve) {  // a dot
      if (lift) Up();
      return;
    }
    Frames(1);
    const int stroke = tracer->currentSectionIndex;
    for (int i = 0; i < 40 && tracer->currentSectionIndex == stroke; ++i)
      Move(Point(std::min(tracer->curvePosition + 1, tracer->curve->PointCount() - 1)));
    if (lift) Up();
  }
  // Stars of one stroke, in order.
  std::vector<LetterTracerStar*> Stars(int section) const {
    std::vector<LetterTracerStar*> out;
    for (auto& s : tracer->stars)
      if (s && s->SectionIndex == section) out.push_back(s.get());
    return out;
  }
  int Plays(const std::string& clip) const {
    int n = 0;
    for (const PlayRecord& p : Audio().plays()) n += p.clip == clip;
    return n;
  }
};

}  // namespace sprout::testing
