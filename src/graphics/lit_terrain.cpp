#include "graphics/lit_terrain.h"

#include <algorithm>
#include <optional>

#include "common/state_registry.h"
#include "graphics/blitter_state.h"
#include "graphics/light_tables.h"
#include "graphics/world_view.h"

namespace orveld {

TileBuffer tile_light_buffer{};
std::array<const uint16_t*, kTerrainLightLevels> lit_mid_rows = [] {
  std::array<const uint16_t*, kTerrainLightLevels> rows;
  rows.fill(dark_mid_rows[0].data());
  return rows;
}();
std::array<const uint16_t*, kTerrainLightLevels> lit_high_rows = [] {
  std::array<const uint16_t*, kTerrainLightLevels> rows;
  rows.fill(dark_high_rows[0].data());
  return rows;
}();
std::array<uint8_t, 32> boosted_mid{};
std::array<uint8_t, 32> boosted_high{};

namespace {

// The lit green and red fields of this frame by light level and 5-bit field
// value, green first, then red from kRedFields on: made from the tables above
// so that a pixel costs one look-up per field. Level 0 is filled from the
// current rows as each tile is drawn.
constexpr int32_t kRedFields = 32;
using FieldsByLevel = std::array<std::array<uint16_t, 2 * kRedFields>, kTerrainLightLevels>;
FieldsByLevel fields_by_level{};

// The fields of each byte a light map may hold, so that a pixel needs no test
// of its level: a level past 31 lights as none.
constexpr std::array<const uint16_t*, 256> fields_of_map_value = [] {
  std::array<const uint16_t*, 256> fields{};
  for (size_t v = 0; v < fields.size(); ++v) fields[v] = fields_by_level[v < kTerrainLightLevels ? v : 0].data();
  return fields;
}();

// The columns [first, end) of each buffer row that any picture has been
// decoded into. The buffer is never cleared, so these only widen; outside
// them every cell still holds 0 and nothing is drawn.
std::array<uint8_t, kTileBufferHeight> written_first = [] {
  std::array<uint8_t, kTileBufferHeight> first;
  first.fill(kTileBufferWidth);
  return first;
}();
std::array<uint8_t, kTileBufferHeight> written_end{};

void note_written_columns(RleSprite sprite) {
  const uint8_t* row = sprite.first_row();
  const int32_t rows = std::min(sprite.height(), kTileBufferHeight);
  for (int32_t r = 0; r < rows; ++r) {
    const uint8_t* const row_end = row + sprite.row_length(r);
    int32_t x = 0;
    for (const uint8_t* p = row; p < row_end && x < kTileBufferWidth;) {
      const uint8_t control = *p++;
      if (control == kRleEndOfRow) break;
      const int32_t run = control & kRleRunMask;
      if ((control & kRleTransparentFlag) == 0) {
        written_first[r] = static_cast<uint8_t>(std::min<int32_t>(written_first[r], x));
        written_end[r] = static_cast<uint8_t>(std::max<int32_t>(written_end[r], std::min(x + run, kTileBufferWidth)));
        p += run;
      }
      x += run;
    }
    row = row_end;
  }
}

void decode_into_buffer(const uint8_t* sprite, const SplitColour* split) {
  if (sprite == nullptr) return;
  note_written_columns(RleSprite(sprite));
  decode_rle8_to_tile_buffer(RleSprite(sprite), split, tile_light_buffer);
}

// The pictures of a lit tile with their split palettes.
struct TilePictures {
  const uint8_t* ground;
  const SplitColour* ground_split;
  const uint8_t* overlay;
  const SplitColour* overlay_split;
  bool operator==(const TilePictures&) const = default;
};

// The pictures the buffer was last decoded from in this frame. Decoding the
// same ones again would leave every cell as it is (each picture's pixels
// land where they already are), and ground tiles repeat across a map. Only
// within a frame: the pictures in memory at those addresses may change
// between frames.
std::optional<TilePictures> last_decoded;

int32_t light_percent(int32_t percent) { return std::clamp(percent, 0, kLightPercentLimit); }

// A local light level of k removes k percent of the night's darkening, but
// never brightens beyond the plain colours.
const uint16_t* lit_row(const auto& dark_rows, int32_t ambient, int32_t level) {
  return dark_rows[light_percent(-(ambient + level))].data();
}

}  // namespace

void build_terrain_light_tables(int32_t boost_high, int32_t boost_mid) {
  last_decoded.reset();
  current_light_rows = light_rows_for(ambient_light);
  const int32_t mid = light_mid(ambient_light), high = light_high(ambient_light);
  for (int32_t k = 0; k < kTerrainLightLevels; ++k) {
    lit_mid_rows[k] = lit_row(dark_mid_rows, mid, k);
    lit_high_rows[k] = lit_row(dark_high_rows, high, k);
  }
  const bool wide_green = light_tables_format == PIXEL_FORMAT_565;
  const auto& mid_row = bright_mid_rows[light_percent(boost_mid)];
  const auto& high_row = bright_high_rows[light_percent(boost_high)];
  for (int32_t i = 0; i < 32; ++i) {
    boosted_mid[i] = static_cast<uint8_t>(mid_row[wide_green ? 2 * i : i] >> 5);
    boosted_high[i] = static_cast<uint8_t>(high_row[i] >> (wide_green ? 11 : 10));
  }
  for (int32_t k = 1; k < kTerrainLightLevels; ++k)
    for (int32_t i = 0; i < 32; ++i) {
      fields_by_level[k][i] = lit_mid_rows[k][boosted_mid[i]];
      fields_by_level[k][kRedFields + i] = lit_high_rows[k][boosted_high[i]];
    }
}

void draw_lit_terrain_tile(uint16_t* frame, const uint8_t* ground, const SplitColour* ground_split,
                           const uint8_t* overlay, const SplitColour* overlay_split, const uint8_t* light_map,
                           Point at) {
  const VisibleSpan cols = visible_span(at.x, kTileBufferWidth, clip_rect.left, clip_rect.right);
  const VisibleSpan rows = visible_span(at.y, kTileBufferHeight, clip_rect.top, clip_rect.bottom);
  if (cols.count <= 0 || rows.count <= 0) return;
  const TilePictures pictures{ground, ground_split, overlay, overlay_split};
  if (last_decoded != pictures) {
    decode_into_buffer(ground, ground_split);
    decode_into_buffer(overlay, overlay_split);
    last_decoded = pictures;
  }

  // Unlit pixels take the current rows; the 5-bit green of the split colour
  // is doubled to index a 6-bit field.
  const uint16_t* low_row = current_light_rows.low;
  const int32_t mid_step = light_tables_format == PIXEL_FORMAT_565 ? 1 : 0;
  for (int32_t i = 0; i < 32; ++i) {
    fields_by_level[0][i] = current_light_rows.mid[i << mid_step];
    fields_by_level[0][kRedFields + i] = current_light_rows.high[i];
  }
  const SurfaceView<uint16_t> surface{frame, surface_pitch};
  for (int64_t r = rows.skipped; r < rows.skipped + rows.count; ++r) {
    const uint32_t* cells = tile_light_buffer.data() + r * kTileBufferWidth;
    const uint8_t* levels = light_map + r * kTileBufferWidth;
    uint16_t* pixels = surface.at(at.x, at.y + r);
    const int64_t first = std::max<int64_t>(cols.skipped, written_first[r]);
    const int64_t end = std::min<int64_t>(cols.skipped + cols.count, written_end[r]);
    for (int64_t c = first; c < end; ++c) {
      const uint32_t cell = cells[c];
      if (cell == 0) continue;  // transparent, and black too
      const uint16_t* fields = fields_of_map_value[levels[c]];
      pixels[c] = static_cast<uint16_t>(low_row[cell & 0x1F] | fields[(cell >> 8) & 0x1F] |
                                        fields[kRedFields + ((cell >> 16) & 0x1F)]);
    }
  }
}

void reset_lit_terrain() {
  tile_light_buffer.fill(0);
  lit_mid_rows.fill(dark_mid_rows[0].data());
  lit_high_rows.fill(dark_high_rows[0].data());
  boosted_mid.fill(0);
  boosted_high.fill(0);
  fields_by_level = {};
  written_first.fill(kTileBufferWidth);
  written_end.fill(0);
  last_decoded.reset();
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(tile_light_buffer, boosted_mid, boosted_high, fields_by_level, written_first, written_end,
            last_decoded.has_value());
  for (int32_t k = 0; k < kTerrainLightLevels; ++k) {
    d.add_bytes(lit_mid_rows[k], sizeof(LightRow64));
    d.add_bytes(lit_high_rows[k], sizeof(LightRow32));
  }
}

const StateEntry kState{"lit_terrain", reset_lit_terrain, digest_state};

}  // namespace

}  // namespace orveld
