// The word composition scenes, and the pieces every word and guessing board shares: the frame
// (buttons, mascot, cheering and fireworks), the speaker that says the word again when tapped,
// a picture, and the completion display with its entrance.
//
// Layout, world units of the board camera (half height 1.68, half width 2.688 at the least):
// the picture and the speaker at the top, the slots across the middle, the tiles in two rows
// along the bottom within a child's reach.
#pragma once

#include "platform/math.h"

namespace sprout {

class Engine;
class GameObject;
class PlaySound;
class SpriteRenderer;
class Transform;
struct BoardKit;

// Hand-made words from letter tiles ("WordCompose").
void BuildWordCompose(Engine& engine);
// The catalogue's words from letter tiles ("EnglishWordCompose").
void BuildEnglishWordCompose(Engine& engine);

// Home, previous and next buttons, the mascot, the cheering and the fireworks.
void AddWordFrame(BoardKit& kit);
// A loudspeaker at `at` that speaks its clips again whenever it is tapped.
PlaySound* AddSpeaker(BoardKit& kit, Vec3 at);
// An empty picture frame at `at` whose sprites show at `scale`.
SpriteRenderer* AddPicture(BoardKit& kit, const char* name, Vec3 at, float scale,
                           Transform* parent = nullptr);
// The completion display at `at` (its content at `scale`) with its entrance and sparkle.
GameObject* AddWordDisplay(BoardKit& kit, Vec3 at, float scale);

}  // namespace sprout
