#include "interface/hotspot_masks.h"

#include <algorithm>
#include <array>

namespace orveld {
namespace {

// The zones of the interface in both layouts, painted in this order. The
// side-panel buttons (zones 1 to 7) are round and their boxes overlap: their
// round shapes share the overlaps out. The other zones are the framed slots,
// marks and arrows of the pictures, whole rectangles.
constexpr HotspotZoneBox kLayout0Zones[] = {
        {1, 0, 272, 110, 330, true},  {2, 0, 292, 55, 370, true},  {3, 55, 292, 110, 370, true},
        {4, 0, 361, 48, 442, true},   {5, 64, 363, 110, 439, true}, {6, 0, 408, 55, 478, true},
        {7, 56, 409, 110, 478, true}, {8, 205, 21, 274, 90},    {9, 133, 69, 202, 138},
        {10, 277, 69, 346, 138},  {11, 205, 93, 274, 162},  {12, 169, 198, 239, 267},
        {13, 242, 198, 311, 267}, {14, 157, 21, 202, 66},   {15, 149, 141, 179, 171},
        {16, 300, 141, 330, 171}, {17, 182, 165, 212, 195}, {18, 267, 165, 297, 195},
        {19, 127, 284, 202, 359}, {30, 2, 1, 53, 52},       {31, 57, 1, 108, 52},
        {32, 2, 55, 53, 106},     {33, 57, 55, 108, 106},   {34, 2, 109, 53, 160},
        {35, 57, 109, 108, 160},  {36, 2, 163, 53, 214},    {37, 57, 163, 108, 214},
        {38, 2, 217, 53, 268},    {39, 57, 217, 108, 268},  {40, 580, 70, 600, 84},
        {41, 580, 110, 624, 124}, {42, 580, 128, 624, 142}, {43, 580, 147, 624, 161},
        {44, 580, 164, 624, 178}, {45, 518, 300, 623, 369}, {120, 111, 376, 130, 444},
        {121, 620, 376, 639, 444},
};

constexpr HotspotZoneBox kLayout1Zones[] = {
        {1, 0, 340, 138, 413, true},  {2, 0, 365, 69, 463, true},  {3, 69, 365, 138, 463, true},
        {4, 0, 451, 60, 553, true},   {5, 80, 454, 138, 549, true}, {6, 0, 510, 69, 598, true},
        {7, 70, 511, 138, 598, true}, {8, 256, 55, 325, 124},   {9, 184, 103, 253, 172},
        {10, 328, 103, 397, 172}, {11, 256, 127, 325, 196}, {12, 220, 232, 290, 301},
        {13, 293, 232, 362, 301}, {14, 208, 55, 253, 100},  {15, 200, 175, 230, 205},
        {16, 351, 175, 381, 205}, {17, 233, 199, 263, 229}, {18, 318, 199, 348, 229},
        {19, 159, 355, 253, 449}, {30, 3, 1, 67, 65},       {31, 71, 1, 135, 65},
        {32, 3, 68, 67, 133},     {33, 71, 68, 135, 133},   {34, 3, 136, 67, 200},
        {35, 71, 136, 135, 200},  {36, 3, 204, 67, 268},    {37, 71, 204, 135, 268},
        {38, 3, 271, 67, 335},    {39, 71, 271, 135, 335},  {40, 725, 87, 750, 105},
        {41, 725, 137, 780, 155}, {42, 725, 160, 780, 177}, {43, 725, 183, 780, 201},
        {44, 725, 205, 780, 223}, {45, 648, 375, 779, 461}, {120, 139, 470, 163, 555},
        {121, 775, 470, 799, 555},
};

constexpr int kButtonZones = 7;  // the first entries of each table

constexpr int32_t kScreenWidth[2] = {640, 800};
constexpr int32_t kScreenHeight[2] = {480, 600};

/// The travel map's places: the picture cut into a grid of 6 columns and 5
/// rows, one place per cell, the maps in order row by row. The travel-map
/// picture of the game data draws its places on the same grid.
std::array<HotspotZoneBox, 30> travel_map_zones() {
  constexpr int kColumns = 6, kRows = 5;
  const TravelMapFrame& frame = travel_map_frame[0];
  std::array<HotspotZoneBox, 30> zones{};
  for (int i = 0; i < 30; ++i) {
    const int column = i % kColumns, row = i / kColumns;
    zones[i] = {static_cast<uint8_t>(travel_map_places[i] - 1), column * frame.width / kColumns,
                row * frame.height / kRows, (column + 1) * frame.width / kColumns - 1,
                (row + 1) * frame.height / kRows - 1};
  }
  return zones;
}

/// Appends the runs of one painted row: equal neighbours form a run, runs
/// longer than 255 pixels take several pairs, and the last run becomes the
/// pair of length 0 that ends the row.
void encode_mask_row(std::vector<uint8_t>& runs, std::span<const uint8_t> row) {
  size_t x = 0;
  while (x < row.size()) {
    size_t end = x;
    while (end < row.size() && row[end] == row[x]) ++end;
    if (end == row.size()) {
      runs.insert(runs.end(), {row[x], 0});
      return;
    }
    for (size_t left = end - x; left > 0;) {
      const uint8_t length = static_cast<uint8_t>(std::min<size_t>(left, 255));
      runs.insert(runs.end(), {row[x], length});
      left -= length;
    }
    x = end;
  }
}

bool inside_box(const HotspotZoneBox& box, int32_t x, int32_t y) {
  return x >= box.x0 && x <= box.x1 && y >= box.y0 && y <= box.y1;
}

/// How far a pixel lies from the centre of the ellipse inscribed in the box,
/// as the fraction num / den of the way out to its edge, squared: at most 1
/// inside. Worked in doubled coordinates so that pixel centres are whole.
struct EllipseDistance {
  int64_t num, den;
  bool operator<(const EllipseDistance& o) const {
    return static_cast<__int128>(num) * o.den < static_cast<__int128>(o.num) * den;
  }
};

EllipseDistance ellipse_distance(const HotspotZoneBox& box, int32_t x, int32_t y) {
  const int64_t dx = 2 * int64_t{x} + 1 - box.x0 - box.x1 - 1, dy = 2 * int64_t{y} + 1 - box.y0 - box.y1 - 1;
  const int64_t rx = int64_t{box.x1} - box.x0 + 1, ry = int64_t{box.y1} - box.y0 + 1;
  return {dx * dx * ry * ry + dy * dy * rx * rx, rx * rx * ry * ry};
}

/// The round zone a pixel goes to among the round boxes holding it (a tie
/// goes to the later zone); 0 when no round box holds it.
uint8_t nearest_round_zone(std::span<const HotspotZoneBox> boxes, int32_t x, int32_t y) {
  uint8_t value = 0;
  EllipseDistance best{1, 0};  // farther than any pixel
  for (const HotspotZoneBox& box : boxes) {
    if (!box.round || !inside_box(box, x, y)) continue;
    const EllipseDistance d = ellipse_distance(box, x, y);
    if (best < d) continue;
    best = d;
    value = box.value;
  }
  return value;
}

}  // namespace

bool inside_zone_ellipse(const HotspotZoneBox& box, int32_t x, int32_t y) {
  const EllipseDistance d = ellipse_distance(box, x, y);
  return d.num <= d.den;
}

HotspotMask build_hotspot_mask(int32_t width, int32_t height, std::span<const HotspotZoneBox> boxes) {
  std::vector<uint8_t> field(static_cast<size_t>(width) * height, 0);
  for (const HotspotZoneBox& box : boxes) {
    for (int32_t y = std::max(box.y0, 0); y <= std::min(box.y1, height - 1); ++y) {
      for (int32_t x = std::max(box.x0, 0); x <= std::min(box.x1, width - 1); ++x)
        field[static_cast<size_t>(y) * width + x] = box.round ? nearest_round_zone(boxes, x, y) : box.value;
    }
  }
  HotspotMask mask{width, {}, {}};
  mask.rows.reserve(static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    const std::span<const uint8_t> row(field.data() + static_cast<size_t>(y) * width,
                                       static_cast<size_t>(width));
    if (std::all_of(row.begin(), row.end(), [](uint8_t v) { return v == 0; })) {
      mask.rows.push_back(-1);
      continue;
    }
    mask.rows.push_back(static_cast<int32_t>(mask.runs.size()));
    encode_mask_row(mask.runs, row);
  }
  return mask;
}

uint8_t get_hit_zone(int32_t x, int32_t y, const HotspotMask& mask) {
  if (y < 0 || y >= static_cast<int32_t>(mask.rows.size()) || mask.rows[y] < 0) return 0;
  int32_t end = 0;
  for (size_t pair = static_cast<size_t>(mask.rows[y]); pair + 1 < mask.runs.size(); pair += 2) {
    const uint8_t value = mask.runs[pair], length = mask.runs[pair + 1];
    end += length;
    if (length == 0 || end > x) return value;
  }
  return 0;
}

const HotspotMask& interface_hotspot_mask(int layout) {
  static const HotspotMask masks[2] = {
      build_hotspot_mask(kScreenWidth[0], kScreenHeight[0], kLayout0Zones),
      build_hotspot_mask(kScreenWidth[1], kScreenHeight[1], kLayout1Zones),
  };
  return masks[layout == 0 ? 0 : 1];
}

std::span<const HotspotZoneBox> side_panel_button_zones(int layout) {
  return std::span<const HotspotZoneBox>(layout == 0 ? kLayout0Zones : kLayout1Zones).first(kButtonZones);
}

const HotspotMask& travel_map_hotspot_mask() {
  static const HotspotMask mask = [] {
    const auto zones = travel_map_zones();
    return build_hotspot_mask(travel_map_frame[0].width, travel_map_frame[0].height, zones);
  }();
  return mask;
}

}  // namespace orveld
