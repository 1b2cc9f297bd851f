// Registers every authored scene with the engine, under its loaded name (base name + "_a").
#pragma once

namespace sprout {

void RegisterScenes();

// The camera every scene starts with: orthographic, half height 1.68, board-coloured backdrop.
class Camera;
class Engine;
Camera* AddSceneCamera(Engine& engine);

}  // namespace sprout
