// Where the answer row of a column board stands. A rail tile makes its copy only when the
// finger moves within about 45 degrees of straight up (a vertical share above 0.7), so a slot
// must stand high enough above the rail for a straight pull from every tile within two tiles'
// width of it to be that steep; and far enough that a release beside the resting tile never
// counts as a drop on the slot.
#pragma once

namespace sprout {

// The rail's line (BoardKit::Rail) and the drawn width of one of its tiles.
inline constexpr float kRailLineY = -1.28f;
inline constexpr float kRailTileWidth = 0.56f;
// The answer row of every column board: 1.16 above the rail's line, so that a tile two tiles'
// width (1.12) to the side rises at a share of 0.72.
inline constexpr float kColumnSlotY = -0.12f;

}  // namespace sprout
