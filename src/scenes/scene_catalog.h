// Registers every authored scene with the engine, under its loaded name (base name + "_a").
#pragma once

namespace sprout {

void RegisterScenes();

// Every scene is laid out in world units for a screen of half height 1.68 and at least 2.688
// half width (16:10); the bottom edge stays at y = -1.68 on every screen.
inline constexpr float kSceneHalfHeight = 1.68f;
inline constexpr float kSceneMinHalfWidth = 2.688f;

// The camera every scene starts with: orthographic, board-coloured backdrop; half height 1.68,
// more on a screen narrower than 16:10 (see above).
class Camera;
class Engine;
Camera* AddSceneCamera(Engine& engine);

}  // namespace sprout
