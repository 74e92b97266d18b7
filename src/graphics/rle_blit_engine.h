#pragma once
// The walk over a run-length sprite that every run-length blitter shares;
// the blitters differ only in what a literal run does to its pixels (the
// pixel operation). Internal to the blitters.
//
// Columns are handled in the game's three cases: a sprite wholly inside the
// clip's columns reads each row to its terminator; a sprite cut on the right
// gives each row a budget of visible pixels; a sprite cut on the left first
// passes over the pixels left of the edge (entering a crossing run in its
// middle) and then spends the budget. The last two step from row to row by
// the row lengths. Transparent runs never touch the surface.
//
// A pixel operation provides:
//   using Pixel = ...;                       the surface's cell type
//   static constexpr int32_t kPayloadBytes;  payload bytes per pixel
//   void write(Pixel* dest, const uint8_t* payload, int64_t count) const;

#include <cstdint>
#include <cstring>

#include "common/rle_sprite.h"
#include "graphics/screen_geometry.h"

namespace orveld::rle_blit {

/// The pixel operation of 8-bit payloads: each byte selects table[byte]
/// (a palette of 16-bit colours, or the 32-bit entries of the tile decode).
template <typename Cell>
struct TableLookupPixels {
  using Pixel = Cell;
  static constexpr int32_t kPayloadBytes = 1;
  const Cell* table;
  void write(Cell* dest, const uint8_t* payload, int64_t count) const {
    int64_t i = 0;
    // Eight indexes read at once and eight cells stored at once: this loop
    // runs for most pixels of every frame.
    for (; i + 8 <= count; i += 8) {
      uint64_t indexes;
      std::memcpy(&indexes, payload + i, 8);
      Cell eight[8];
      for (int k = 0; k < 8; ++k) eight[k] = table[(indexes >> (8 * k)) & 0xFF];
      std::memcpy(dest + i, eight, sizeof eight);
    }
    for (; i < count; ++i) dest[i] = table[payload[i]];
  }
};

/// Draws one row read to its terminator; returns the start of the next row.
template <typename Op>
const uint8_t* draw_whole_row(const Op& op, const uint8_t* stream, typename Op::Pixel* dest) {
  for (;;) {
    const uint8_t control = *stream++;
    if (control == kRleEndOfRow) return stream;
    if (control & kRleTransparentFlag) {
      dest += control & kRleRunMask;
      continue;
    }
    op.write(dest, stream, control);
    stream += control * Op::kPayloadBytes;
    dest += control;
  }
}

/// Writes a literal run of `run` pixels within the row's budget; false when
/// the budget is spent and the row ends.
template <typename Op>
bool put_literal(const Op& op, const uint8_t*& stream, typename Op::Pixel*& dest, int64_t run,
                 int64_t& budget) {
  if (run >= budget) {
    op.write(dest, stream, budget);
    return false;
  }
  op.write(dest, stream, run);
  stream += run * Op::kPayloadBytes;
  dest += run;
  budget -= run;
  return true;
}

/// Draws one row whose first `skip` pixels lie left of the clip edge and of
/// which `budget` pixels are visible; dest is the first visible column.
template <typename Op>
void draw_clipped_row(const Op& op, const uint8_t* stream, typename Op::Pixel* dest, int64_t skip,
                      int64_t budget) {
  // Left of the edge: runs that fit are taken whole; a crossing run is entered
  // in its middle.
  while (skip > 0) {
    const uint8_t control = *stream++;
    if (control == kRleEndOfRow) return;
    const bool literal = !(control & kRleTransparentFlag);
    const int64_t run = control & kRleRunMask;
    if (run <= skip) {
      skip -= run;
      if (literal) stream += run * Op::kPayloadBytes;
      continue;
    }
    const int64_t inside = run - skip;
    skip = 0;
    if (!literal) {
      dest += inside;
      budget -= inside;
    } else {
      stream += (run - inside) * Op::kPayloadBytes;
      if (!put_literal(op, stream, dest, inside, budget)) return;
    }
  }
  // From the edge on, the budget decides.
  while (budget > 0) {
    const uint8_t control = *stream++;
    if (control == kRleEndOfRow) return;
    if (control & kRleTransparentFlag) {
      const int64_t run = control & kRleRunMask;
      dest += run;
      budget -= run;
      continue;
    }
    if (!put_literal(op, stream, dest, control, budget)) return;
  }
}

/// Draws a validated sprite with its top-left corner at `at` onto the surface,
/// writing only inside `clip`.
template <typename Op>
void blit_rle_sprite(const Op& op, RleSprite sprite, SurfaceView<typename Op::Pixel> surface, const ClipRect& clip,
                     Point at) {
  const VisibleSpan rows = visible_span(at.y, sprite.height(), clip.top, clip.bottom);
  const VisibleSpan columns = visible_span(at.x, sprite.width(), clip.left, clip.right);
  if (rows.count <= 0 || columns.count <= 0) return;

  // Rows above the clip are passed over by their lengths; rows below are never read.
  const uint8_t* stream = sprite.first_row();
  for (int32_t r = 0; r < rows.skipped; ++r) stream += sprite.row_length(r);

  typename Op::Pixel* dest = surface.at(at.x + columns.skipped, at.y + rows.skipped);
  const bool wholly_inside = columns.skipped == 0 && columns.count == sprite.width();
  for (int64_t r = rows.skipped; r < rows.skipped + rows.count; ++r, dest += surface.pitch) {
    if (wholly_inside) {
      stream = draw_whole_row(op, stream, dest);
    } else {
      draw_clipped_row(op, stream, dest, columns.skipped, columns.count);
      stream += sprite.row_length(static_cast<int32_t>(r));
    }
  }
}

}  // namespace orveld::rle_blit
