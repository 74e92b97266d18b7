#pragma once
// Which panels the painters queued: told apart by the place of the first
// picture each queues, so that tests need no pictures loaded.

#include <string>
#include <vector>

#include "graphics/draw_queues.h"
#include "interface/panel_painters.h"
#include "interface/side_panel.h"
#include "services/redraw_requests.h"
#include "world/view.h"

namespace orveld::test {

using Panels = std::vector<std::string>;

/// The panels in the image queue in the order queued ("dialogue": the upper
/// frame with the lower one after it; "journal": the upper frame alone;
/// "sheet": the sheet's picture at the play area's corner), then "travel
/// map" while the travel map's drawing is asked for.
inline Panels queued_panels() {
  Panels out;
  const DialoguePanelLayout& layout = dialogue_panel_layouts[side_panel_layout()];
  const auto at = [](const DrawCommand& c, Point p) { return c.x == p.x && c.y == p.y; };
  for (int32_t i = 0; i < draw_queue_b_count; ++i) {
    const DrawCommand& c = draw_queue_b[i];
    if (at(c, {view_left, view_top}) && c.clip_left == view_left && c.clip_bottom == view_bottom) {
      out.push_back("sheet");
    } else if (at(c, layout.frame_b)) {
      const bool lower_frame = i + 1 < draw_queue_b_count && at(draw_queue_b[i + 1], layout.frame_a);
      out.push_back(lower_frame ? "dialogue" : "journal");
    }
  }
  if ((redraw_flags & REDRAW_REGION_MAP) != 0) out.push_back("travel map");
  return out;
}

}  // namespace orveld::test
