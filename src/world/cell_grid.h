#pragma once
// The cell grid of the current map: one 16-bit word per cell saying who
// stands on it and what else lies there.
//
// Bits 0..11 hold the occupant (0 free, 1..2000 a character number, 0xFFF
// blocked), bit 12 marks an exit-zone cell, bit 13 a ground pile, bits 14
// and 15 obstacles that stop missiles but not walkers. Only the occupant
// bits and the pile bit change during play.

#include <cstdint>

#include "world/geometry.h"

namespace orveld {

inline constexpr uint16_t CELL_OCCUPANT_MASK = 0x0FFF;
inline constexpr uint16_t CELL_BLOCKED = 0x0FFF;
inline constexpr uint16_t CELL_EXIT = 0x1000;
inline constexpr uint16_t CELL_PILE = 0x2000;
inline constexpr uint16_t CELL_MISSILE_STOP = 0xC000;
/// What a cell keeps when its occupant leaves.
inline constexpr uint16_t CELL_NON_OCCUPANT_MASK = 0xF000;

/// 320 rows x 160 columns, row-major.
extern uint16_t cell_grid[kGridRows][kGridCols];

/// The cell word of a cell on the grid.
inline uint16_t& cell_word(Cell c) { return cell_grid[c.row][c.col]; }
/// The occupant bits of a cell on the grid.
inline int32_t cell_occupant(Cell c) { return cell_word(c) & CELL_OCCUPANT_MASK; }

/// A character enters a cell: its number is OR-ed into the occupant bits.
void occupy_cell(Cell c, int32_t number);
/// A character leaves a cell: the occupant bits are cleared, but only when
/// they name that character, so that a character holding no cell (dead, or
/// never placed) cannot wipe a wall or someone else off the grid. Cells off
/// the grid are ignored.
void vacate_cell(Cell c, int32_t number);

/// Directions 0..7 in order: the first neighbour on the grid whose occupant
/// bits are 0; false when there is none.
bool find_free_neighbour_cell(Cell& out, Cell from);

/// Empties the grid.
void reset_cell_grid_state();

}  // namespace orveld
