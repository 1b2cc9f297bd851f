// The exercise scenes of the arithmetic levels, one per playable row of the level table, each
// registered under its level's name (loaded with the "_a" suffix).
#pragma once

namespace sprout {

class Engine;
struct LevelRow;

// Builds the board of `level` by the kind of its board.
void BuildLevelScene(Engine& engine, const LevelRow& level);
// Registers a scene for every row of the level table that has a generator and a board.
void RegisterLevelScenes();

}  // namespace sprout
