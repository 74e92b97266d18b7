#pragma once
// Readable test output for the world's small value types.

#include <ostream>

#include "world/geometry.h"

namespace orveld {

inline void PrintTo(const Cell& c, std::ostream* os) { *os << "(" << c.row << ", " << c.col << ")"; }
inline void PrintTo(const Pixel& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

}  // namespace orveld
