// The balloon menu: the pages of the intro scene and the cloud transition that opens a level.
//
// "PageMain" leads to the numbers page, which has a balloon for every family of arithmetic
// levels that has scenes; a family's page has a balloon for each of its levels, easiest first,
// each showing a small picture of its exercise. Every page but the main one has a back balloon.
#pragma once

namespace sprout {

class Camera;
class Engine;
class LaterWork;
class Transform;

// The pages, their balloons and the scene loader; `settingsPanel` (may be null) is opened by
// the settings button of the main page. With `later`, the balloons' art and pictures of the
// pages out of sight are made there, a page a batch.
void BuildMenuPages(Engine& e, const Camera& cam, float pixelsPerUnit, Transform* settingsPanel,
                    LaterWork* later = nullptr);
// The cloud transition's loader, parked out of sight until a balloon asks for it. With `later`,
// its clouds are drawn there, in a batch of their own.
void BuildSceneLoader(Engine& e, const Camera& cam, float pixelsPerUnit,
                      LaterWork* later = nullptr);

}  // namespace sprout
