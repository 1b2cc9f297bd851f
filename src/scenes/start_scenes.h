// The start-up scene and the intro (menu) scene.
#pragma once

namespace sprout {

class Engine;

// Makes the music player and opens the intro scene in its first frame (a window runs that frame
// unseen, so that the menu is the first thing on screen).
void BuildStartScene(Engine& engine);
// The menu scene: balloon pages, the settings panel and the cloud transition.
void BuildIntroScene(Engine& engine);
// What the menu's first frame needs that another thread may make while the window opens: the
// fonts looked up and opened, the balloons' sounds. Nothing else may touch the fonts or the menu
// sounds until it has returned.
void PrepareIntroScene();

}  // namespace sprout
