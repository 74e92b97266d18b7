/*
 * Finds the hotspot code under the cursor. current_hit_test_inputs copies the game's globals into
 * a HitTestInputs, and hit_test_interface reads only that struct, so any inputs can be tested. The
 * trade screen answers alone. The travel map answers inside its picture, and the journal answers
 * over its page arrows. Otherwise the painted interface mask decides among side buttons, the
 * strip, portraits, dialogue answers and sheet zones, with the world view as the fallback.
 */
#include "interface/hit_test.h"

#include <algorithm>

#include "data/map_loading.h"
#include "data/screen_pictures.h"
#include "graphics/display_device.h"
#include "interface/button_rects.h"
#include "interface/hotspot_masks.h"
#include "interface/side_panel.h"
#include "services/input_capture.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

/// A portrait zone's code, or nothing when no member stands at that position.
int32_t portrait_code(int32_t zone, int party_member_count) {
  // Zone 33 with two members gives nothing. With four members it gives position 3, code 3 << 8 |
  // 30 = 798.
  const int32_t position = zone - HOT_PORTRAIT;
  return position < party_member_count ? make_hotspot(HOT_PORTRAIT, position) : HOT_NOTHING;
}

// The ten portrait positions, zones 30 to 39.
bool is_portrait_zone(int32_t zone) { return zone >= HOT_PORTRAIT && zone <= HOT_PORTRAIT + 9; }

/// With the trade screen open only its rows, its buttons and the portraits answer.
int32_t hit_test_trade_screen(const HitTestInputs& in, int32_t zone) {
  const int32_t x = in.mouse_x;
  const int row = find_button_at(x, in.mouse_y, trade_row_rects, in.layout);
  if (row >= 0) {
    const int32_t left = trade_row_rects[0].layout[in.layout].x0;
    // Slots begin after the left arrow. Five slots are visible in layout 0 and six in layout 1.
    const int32_t slots_left = left + in.strip_arrow_width;
    const int32_t visible_slots = 5 + in.layout;
    if (x < slots_left) return make_hotspot(HOT_SCROLL_LEFT, row);
    // A slot width that is not positive (a broken strip picture) leaves no slots.
    if (in.strip_slot_width <= 0 || x >= slots_left + visible_slots * in.strip_slot_width)
      return make_hotspot(HOT_SCROLL_RIGHT, row);
    // With left 100, arrow width 20 and slot width 40, x = 175 gives slot (175 - 120) / 40 = 1.
    // Any x at or beyond 320 scrolls right.
    return make_hotspot(HOT_SLOT, (x - slots_left) / in.strip_slot_width, row);
  }
  const int button = find_button_at(x, in.mouse_y, trade_button_rects, in.layout);
  // Button 0 is cancel (200) and button 1 is OK (201).
  if (button >= 0) return HOT_TRADE_CANCEL + button;
  if (is_portrait_zone(zone)) return portrait_code(zone, in.party_member_count);
  return HOT_NOTHING;
}

/// The travel map's place under the cursor; `outside` is set when the point
/// lies outside the picture (the frame's edges count as outside).
int32_t hit_test_travel_map(const HitTestInputs& in, bool& outside) {
  const TravelMapFrame& frame = travel_map_frame[in.layout];
  // Coordinates relative to the map picture inside the play area.
  const int32_t tx = in.mouse_x - in.view_left - frame.x;
  const int32_t ty = in.mouse_y - in.view_top - frame.y;
  outside = !(tx > 0 && tx < frame.width && ty > 0 && ty < frame.height);
  if (outside) return HOT_NOTHING;
  const uint8_t place = get_hit_zone(tx, ty, travel_map_hotspot_mask());
  // Byte `place` of visited_maps stands for map place + 1. Places beyond the span, or on unvisited
  // maps, answer nothing.
  if (place >= in.visited_maps.size() || in.visited_maps[place] == 0) return HOT_NOTHING;
  return make_hotspot(HOT_BUTTON_MAP, place + 1);
}

int32_t answer_under(const HitTestInputs& in) {
  // The first box that strictly holds the cursor wins.
  for (size_t i = 0; i < in.answers.size(); ++i) {
    const DialogueLineEntry& box = in.answers[i];
    if (in.mouse_x > box.x0 && in.mouse_x < box.x1 && in.mouse_y > box.y0 && in.mouse_y < box.y1)
      return make_hotspot(HOT_ANSWER, static_cast<int32_t>(i));
  }
  return HOT_NOTHING;
}

}  // namespace

HitTestInputs current_hit_test_inputs() {
  HitTestInputs in;
  in.mouse_x = mouse_x;
  in.mouse_y = mouse_y;
  in.layout = display_mode_index;
  in.open_panel = static_cast<Panel>(open_panel);
  in.view_left = view_left;
  in.view_top = view_top;
  in.view_bottom = view_bottom;
  in.strip_shown = strip_character != 0;
  in.strip_first_slot_x = strip_first_slot_x;
  in.strip_top = strip_top;
  in.strip_slot_width = strip_slot_width;
  in.strip_arrow_width = strip_arrow_width;
  // A party group outside the table counts as zero members, so no portrait answers.
  in.party_member_count =
      party_group >= 0 && party_group < kGroupCount ? groups[party_group].member_count : 0;
  // At most kDialogueEntryCapacity boxes. A negative count gives none.
  in.answers = std::span(dialogue_answers)
                   .first(static_cast<size_t>(std::clamp(dialogue_answer_count, 0, kDialogueEntryCapacity)));
  in.visited_maps = visited_maps;
  return in;
}

int32_t hit_test_interface() { return hit_test_interface(current_hit_test_inputs()); }

int32_t hit_test_interface(const HitTestInputs& inputs) {
  // Any layout other than 0 is the 800 x 600 one, as for the display mode.
  HitTestInputs in = inputs;
  // Normalised here, so both the mask and the rectangle tables see only 0 or 1.
  in.layout = inputs.layout == 0 ? 0 : 1;
  const int32_t x = in.mouse_x, y = in.mouse_y;
  const int32_t zone = get_hit_zone(x, y, interface_hotspot_mask(in.layout));

  // Nothing outside the trade screen can answer while it is open.
  if (in.open_panel == PANEL_TRADE) return hit_test_trade_screen(in, zone);
  if (in.open_panel == PANEL_MAP) {
    bool outside = false;
    const int32_t place = hit_test_travel_map(in, outside);
    // A point outside the map picture falls through to the ordinary zones.
    if (!outside) return place;
  }
  if (in.open_panel == PANEL_JOURNAL) {
    const int page = find_button_at(x, y, journal_page_rects, in.layout);
    if (page >= 0) return make_hotspot(HOT_JOURNAL_PAGE, page);
  }

  // Empty mask pixels left of the play area or below its bottom lie over the interface's frame.
  if (zone == 0 && (x < in.view_left || y > in.view_bottom)) return HOT_NOTHING;
  // Side-panel buttons win over the strip and the sheet.
  if (zone >= HOT_BUTTON_WEAPON && zone <= HOT_BUTTON_SHEET) return zone;
  if (in.strip_shown) {
    // The strip's scroll arrows are zones 120 and 121.
    if (zone >= HOT_SCROLL_LEFT) return zone;
    // A slot width that is not positive leaves no slots. With the first slot at 130 and width 40,
    // x = 215 gives slot 2.
    if (x > in.strip_first_slot_x && y > in.strip_top && y < in.view_bottom && in.strip_slot_width > 0)
      return make_hotspot(HOT_SLOT, (x - in.strip_first_slot_x) / in.strip_slot_width);
  }
  if (is_portrait_zone(zone)) return portrait_code(zone, in.party_member_count);
  if (in.open_panel == PANEL_DIALOGUE) return answer_under(in);
  if (in.open_panel == PANEL_CHARACTER) {
    const bool sheet_zone = (zone >= HOT_EQUIP_SLOT && zone <= HOT_HAND_SLOT) ||
                            (zone >= HOT_RAISE && zone <= HOT_AUTO_DEVELOP);
    return sheet_zone ? zone : HOT_NOTHING;
  }
  // Any other point, including the play area, is the world view.
  return HOT_MAP;
}

}  // namespace orveld
