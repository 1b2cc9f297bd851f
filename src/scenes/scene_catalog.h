// Registers every authored scene with the engine, under its loaded name (base name + "_a").
#pragma once

namespace sprout {

void RegisterScenes();

// Every scene is laid out in world units for a screen of half height 1.68 and at least 2.688
// half width (16:10); the bottom edge stays at y = -1.68 on every screen.
inline constexpr float kSceneHalfHeight = 1.68f;
inline constexpr float kSceneMinHalfWidth = 2.688f;

// The camera every scene starts with: orthographic, board-coloured backdrop; its half height
// follows the screen's aspect ratio (2.016 at 4:3, 1.68 from 16:9 on) and grows further on a
// window taller than 16:10 is wide, so the board's whole width stays in view (see
// scene_camera.h).
class Camera;
class Engine;
Camera* AddSceneCamera(Engine& engine);

}  // namespace sprout
