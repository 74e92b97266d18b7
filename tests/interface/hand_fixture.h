#pragma once
// The hand on the character sheet: one party member with free item records
// around it, every sound playable, and the call log of the sheet's painters
// and the message bar. The census checks that no item is lost or held twice.

#include <string>
#include <vector>

#include "economy/hand.h"
#include "economy/inventory_fixture.h"
#include "economy/item_moves.h"
#include "economy/items.h"
#include "interface/held_item.h"
#include "interface/panel_buttons.h"
#include "common/cp866.h"
#include "graphics/draw_queues.h"
#include "interface/message_line.h"
#include "platform/call_log.h"
#include "world/view.h"
#include "sound_test_support.h"

namespace orveld::test {

class HandTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    make_every_sound_playable();
    selected_character = 1;  // character 0's sheet
    open_panel = PANEL_CHARACTER;
    clear_record();
  }

  /// Takes an item of one of character `owner`'s lists into the hand, as the
  /// strip and the sheet's slots do.
  static void hold(int32_t owner, int32_t list_length, uint16_t item) {
    set_cursor_mode_for_item(item);
    take_item_from_list(owner, list_length, item);
  }

  /// Forgets what was called and drawn so far, and the message bar's text.
  static void clear_record() {
    platform::clear_call_log();
    clear_draw_queues();
    message_clear_ticks = 0;
  }
  /// 1 when the inventory strip was drawn since clear_record (its left arrow
  /// lies at the play area's left edge on the strip's top row).
  static bool strip_drawn() {
    for (int32_t i = 0; i < draw_queue_a_count; ++i)
      if (draw_queue_a[i].x == view_left - 1 && draw_queue_a[i].y == strip_top) return true;
    return false;
  }
  /// The text the message bar shows since clear_record, in UTF-8; "" none.
  static std::string shown_message() {
    if (message_clear_ticks != 12) return "";
    // The bar's text starts just below the play area's corner.
    for (int32_t i = draw_queue_c_count - 1; i >= 0; --i)
      if (draw_queue_c[i].x == view_left + 10 && draw_queue_c[i].y == view_bottom + 5)
        return cp866_to_utf8(draw_texts[i].data());
    return "";
  }

  /// The log without the sound device's setting up: its started effects stay.
  static std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const std::string& e : platform::call_log())
      if (!e.starts_with("sound.") || e == "sound.play") out.push_back(e);
    return out;
  }
  std::vector<int32_t> heard() { return heard_ids(backend.headless_sound()); }

  /// A backpack of `n` alchemy items numbered `first` up, from slot 0.
  void fill_backpack(int n, uint16_t first = 200) {
    for (int i = 0; i < n; ++i)
      in_backpack(i, static_cast<uint16_t>(first + i), fixtures::item_of(ITEM_ALCHEMY, 0));
  }

  platform::CallLogRecording recording;
};

/// Marks a fixed message in an expected log: the bar shows it (checked by
/// shown_message), it is not a call-log line.
inline std::string message_line(const char* utf8) { return std::string("message ") + utf8; }

}  // namespace orveld::test
