#include "graphics/light_tables.h"

#include <algorithm>
#include <cfloat>

#include "common/saturate.h"
#include "common/state_registry.h"
#include "graphics/display_device.h"

namespace orveld {

std::array<LightRow32, kLightRowCount> dark_low_rows{};
std::array<LightRow32, kLightRowCount> bright_low_rows{};
std::array<LightRow64, kLightRowCount> dark_mid_rows{};
std::array<LightRow64, kLightRowCount> bright_mid_rows{};
std::array<LightRow32, kLightRowCount> dark_high_rows{};
std::array<LightRow32, kLightRowCount> bright_high_rows{};
PixelFormat light_tables_format = PIXEL_FORMAT_555;
LightRows current_light_rows{bright_low_rows[0].data(), bright_mid_rows[0].data(), bright_high_rows[0].data()};

// The row fraction is summed in single precision, as the game sums it.
static_assert(FLT_EVAL_METHOD == 0, "float sums must round to single precision");

namespace {

constexpr int32_t kMidShift = 5;

int32_t high_shift() { return light_tables_format == PIXEL_FORMAT_565 ? 11 : 10; }

// Field value i darkened or brightened by the row's fraction f. f holds 24
// bits, so these products are exact in double before the truncation.
uint16_t darkened(double f, int32_t i, int32_t shift) {
  return static_cast<uint16_t>(truncate_to_int((1.0 - f) * i) << shift);
}
uint16_t brightened(double f, int32_t i, int32_t top, int32_t shift) {
  return static_cast<uint16_t>((truncate_to_int((top - i) * f) + i) << shift);
}

const uint16_t* row_for(int32_t percent, const uint16_t* dark_row0, const uint16_t* bright_row0, size_t row_size) {
  if (percent < 0) return dark_row0 + static_cast<size_t>(std::min(-percent, kLightPercentLimit)) * row_size;
  return bright_row0 + static_cast<size_t>(std::min(percent, kLightPercentLimit)) * row_size;
}

}  // namespace

void build_light_tables() {
  light_tables_format = pixel_format_of_colour_depth(colour_depth);
  const int32_t mid_values = light_tables_format == PIXEL_FORMAT_565 ? 64 : 32;
  const int32_t shift = high_shift();
  // Row n's fraction: 0.01f added n times in single precision, so row 50
  // lights by 0.4999997913837433, not one half.
  float fraction = 0.0f;
  for (int32_t n = 0; n < kLightRowCount; ++n) {
    const double f = fraction;
    for (int32_t i = 0; i < 32; ++i) {
      dark_low_rows[n][i] = darkened(f, i, 0);
      bright_low_rows[n][i] = brightened(f, i, 31, 0);
      dark_high_rows[n][i] = darkened(f, i, shift);
      bright_high_rows[n][i] = brightened(f, i, 31, shift);
    }
    dark_mid_rows[n].fill(0);
    bright_mid_rows[n].fill(0);
    for (int32_t i = 0; i < mid_values; ++i) {
      dark_mid_rows[n][i] = darkened(f, i, kMidShift);
      bright_mid_rows[n][i] = brightened(f, i, mid_values - 1, kMidShift);
    }
    fraction += 0.01f;
  }
}

LightRows light_rows_for(int32_t high, int32_t mid, int32_t low) {
  return {row_for(low, dark_low_rows[0].data(), bright_low_rows[0].data(), 32),
          row_for(mid, dark_mid_rows[0].data(), bright_mid_rows[0].data(), 64),
          row_for(high, dark_high_rows[0].data(), bright_high_rows[0].data(), 32)};
}

LightRows light_rows_for(LightValue light) {
  return light_rows_for(light_high(light), light_mid(light), light_low(light));
}

void select_light_rows(int32_t high, int32_t mid, int32_t low) { current_light_rows = light_rows_for(high, mid, low); }

// Each field is masked to its width before it picks its entry: a 5-5-5
// colour from a file may carry bit 15, which would reach past the high row.
void recolour_palette(const uint16_t* from, uint16_t* to, const LightRows& rows) {
  if (light_tables_format == PIXEL_FORMAT_565) {
    for (int32_t i = 0; i < 256; ++i) {
      const uint16_t c = from[i];
      to[i] = static_cast<uint16_t>(rows.low[c & 0x1F] | rows.mid[(c >> 5) & 0x3F] | rows.high[(c >> 11) & 0x1F]);
    }
  } else {
    for (int32_t i = 0; i < 256; ++i) {
      const uint16_t c = from[i];
      to[i] = static_cast<uint16_t>(rows.low[c & 0x1F] | rows.mid[(c >> 5) & 0x1F] | rows.high[(c >> 10) & 0x1F]);
    }
  }
}

void reset_light_tables() {
  dark_low_rows = {};
  bright_low_rows = {};
  dark_mid_rows = {};
  bright_mid_rows = {};
  dark_high_rows = {};
  bright_high_rows = {};
  light_tables_format = PIXEL_FORMAT_555;
  current_light_rows = light_rows_for(0, 0, 0);
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(dark_low_rows, bright_low_rows, dark_mid_rows, bright_mid_rows, dark_high_rows, bright_high_rows,
            static_cast<int32_t>(light_tables_format));
  // The current rows by what they hold.
  d.add_bytes(current_light_rows.low, sizeof(LightRow32));
  d.add_bytes(current_light_rows.mid, sizeof(LightRow64));
  d.add_bytes(current_light_rows.high, sizeof(LightRow32));
}

const StateEntry kState{"light_tables", reset_light_tables, digest_state};

}  // namespace

}  // namespace orveld
