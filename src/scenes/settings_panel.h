// The settings panel of the menu: the music and effects sliders, the subtraction style and the
// division layout choosers (each option shows a tiny worked example in its style) and the
// numeral chooser. It starts closed; panel buttons open and close it.
#pragma once

namespace sprout {

class Camera;
class Engine;
class LaterWork;
class Transform;

// The panel, closed; returns its transform for the button that opens it. With `later`, what it
// holds is put in it by the first batch of that work, after the first frame.
Transform* BuildSettingsPanel(Engine& e, const Camera& cam, float pixelsPerUnit,
                              LaterWork* later = nullptr);

}  // namespace sprout
