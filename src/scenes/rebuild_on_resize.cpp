/*
 * Compares the live screen size with the one noted in Awake and loads the active scene again when
 * they differ.
 */
#include "scenes/rebuild_on_resize.h"

#include "platform/engine.h"
#include "shell/scene_loader.h"

namespace sprout {

void RebuildOnResize::Inspect(Inspector& in) {
  Field(in, "builtWidth", builtWidth);
  Field(in, "builtHeight", builtHeight);
  Field(in, "rebuilding", rebuilding);
}

void RebuildOnResize::Awake() {
  builtWidth = engine().screenWidth();
  builtHeight = engine().screenHeight();
}

void RebuildOnResize::Update() {
  Engine& e = engine();
  if (rebuilding || (e.screenWidth() == builtWidth && e.screenHeight() == builtHeight)) return;
  for (const SceneLoader* loader : e.FindObjectsOfType<SceneLoader>())
    if (loader->op) return;
  // LoadScene's result is kept, so true stops repeat requests and false lets the next frame try
  // again.
  rebuilding = e.LoadScene(e.activeSceneName());
}

}  // namespace sprout
