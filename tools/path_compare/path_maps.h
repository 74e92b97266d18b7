#pragma once
// Maps shared by the path search's tests and benchmark.

namespace orveld::path_compare {

/// The whole grid free but for walls on rows 8k+4 and 8k+5, each open at
/// one end (three cells), alternating sides: a walk from the top to the
/// bottom runs the length of every corridor.
void draw_corridor_maze();

}  // namespace orveld::path_compare
