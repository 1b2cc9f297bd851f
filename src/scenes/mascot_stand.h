// The pen mascot of the exercise boards: its rig (body, arms, faces with their variants and
// blinks, the lean), placed by PenStand wherever it covers nothing of the board.
#pragma once

namespace sprout {

struct BoardKit;
class GameObject;

// Adds the mascot to the scene being built; returns its root.
GameObject* AddMascot(BoardKit& kit);

}  // namespace sprout
