#pragma once
// The light tables of the day-and-night light, built once at start-up for
// the display's pixel format, and the current light rows chosen from them.
//
// Row n of a table lights one colour field by n percent: its entry i is the
// field value i darkened toward 0 (dark tables) or brightened toward the
// field's maximum (bright tables), already shifted into its place in the
// pixel. A palette is lit by one row of each field's table.

#include <array>
#include <cstdint>

#include "graphics/light_value.h"
#include "graphics/pixel_format.h"

namespace orveld {

inline constexpr int32_t kLightRowCount = 100;  // 0 to 99 percent
inline constexpr int32_t kLightPercentLimit = kLightRowCount - 1;

using LightRow32 = std::array<uint16_t, 32>;
using LightRow64 = std::array<uint16_t, 64>;  // the mid field: 64 values in 5-6-5, 32 in 5-5-5

extern std::array<LightRow32, kLightRowCount> dark_low_rows;
extern std::array<LightRow32, kLightRowCount> bright_low_rows;
extern std::array<LightRow64, kLightRowCount> dark_mid_rows;
extern std::array<LightRow64, kLightRowCount> bright_mid_rows;
extern std::array<LightRow32, kLightRowCount> dark_high_rows;
extern std::array<LightRow32, kLightRowCount> bright_high_rows;
/// The pixel format the tables were built for.
extern PixelFormat light_tables_format;

/// One row of each field's table.
struct LightRows {
  const uint16_t* low;
  const uint16_t* mid;
  const uint16_t* high;
};

/// The current light rows, read by the tinting and by the lit terrain.
extern LightRows current_light_rows;

/// Builds the light tables for `colour_depth`.
void build_light_tables();

/// The rows for three signed percentages: a negative value darkens by -value
/// percent, a positive one brightens by value percent. Percentages beyond
/// the tables' 99 are taken as 99.
LightRows light_rows_for(int32_t high, int32_t mid, int32_t low);
/// The rows for the three percentages of a light value.
LightRows light_rows_for(LightValue light);

/// Chooses the current light rows.
void select_light_rows(int32_t high, int32_t mid, int32_t low);

/// Recolours the 256 colours of `from` (in the tables' pixel format) into `to`.
void recolour_palette(const uint16_t* from, uint16_t* to, const LightRows& rows);

void reset_light_tables();

}  // namespace orveld
