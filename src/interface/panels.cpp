/*
 * Provides the helpers that panel painters share: a clip to the view rectangle, a tiled backdrop,
 * clipped picture and text queuing, and picture sizes. draw_panel turns a panel number into its
 * painter, or into the side panel for -1. The journal's scroll and entry count live here, reset
 * and digested through the state registry.
 */
#include "interface/panels.h"

#include "common/rle_sprite.h"
#include "common/state_registry.h"
#include "graphics/draw_queues.h"
#include "graphics/interface_images.h"
#include "interface/panel_painters.h"
#include "interface/side_panel.h"
#include "interface/tiled_backdrop.h"
#include "services/redraw_requests.h"
#include "world/view.h"

namespace orveld {

int32_t journal_scroll = 0;
int32_t journal_entry_count = 0;

// The play area is the view rectangle, read fresh on each call.
ClipRect play_area_clip() { return {view_left, view_top, view_right, view_bottom}; }

void draw_play_area_backdrop() { draw_tiled_backdrop(view_left, view_top, view_right, view_bottom); }

void queue_panel_picture(int32_t slot, Point at) {
  const InterfaceImage picture = interface_image(slot);
  queue_image_command(picture.sprite, picture.palette, at, play_area_clip());
}

void queue_panel_text(const char* text, const Font& font, Point at) {
  queue_text_command(text, &font, at, play_area_clip());
}

// Each call decodes the slot's sprite header again to read its size.
int32_t picture_width(int32_t slot) { return RleSprite(interface_image(slot).sprite).width(); }
int32_t picture_height(int32_t slot) { return RleSprite(interface_image(slot).sprite).height(); }

// The map picture and its regions are drawn straight into the frame by the
// frame presentation, which the flag asks.
void draw_travel_map_panel() {
  // The travel map only marks itself open, asks for the region map to be drawn and lays the
  // backdrop.
  open_panel = PANEL_MAP;
  redraw_flags |= REDRAW_REGION_MAP;
  draw_play_area_backdrop();
}

void draw_panel(int32_t panel) {
  if (panel == kWholeSidePanel) {
    draw_side_panel();
    return;
  }
  // Panel number n has open_panel value n + 1: 2 gives 3, the character sheet. The painting object
  // lives until the painter returns.
  const PanelPainting painting(panel + 1);  // the panel's open_panel value
  switch (panel) {
    case panel_drawing_number(PANEL_DIALOGUE): draw_dialogue_panel(); return;
    case panel_drawing_number(PANEL_JOURNAL): draw_journal_panel(); return;
    case panel_drawing_number(PANEL_CHARACTER): draw_character_sheet(); return;
    case panel_drawing_number(PANEL_MAP): draw_travel_map_panel(); return;
    // The trade screen is number 6 (value 7) and ends here, like any other number.
    default: return;  // the trade screen has its own painter
  }
}

void reset_panels() {
  journal_scroll = 0;
  journal_entry_count = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(journal_scroll, journal_entry_count);
}

// Registers the reset and the digest of the journal values under "panels".
const StateEntry kState{"panels", reset_panels, digest_state};

}  // namespace

}  // namespace orveld
