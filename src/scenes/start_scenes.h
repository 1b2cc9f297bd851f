// The start-up scene and the intro (menu) scene.
#pragma once

namespace sprout {

class Engine;

// Shows the board colour for one frame and opens the intro scene.
void BuildStartScene(Engine& engine);
// The menu scene: balloon pages, the settings panel and the cloud transition.
void BuildIntroScene(Engine& engine);

}  // namespace sprout
