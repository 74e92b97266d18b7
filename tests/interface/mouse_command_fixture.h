#pragma once
// A small party for the mouse commands: the hero (0) and an archer (1)
// selected, a member with a dialogue (2) not selected, a villager with a
// dialogue (5) and one without (6), a creature (7) and a map object, with the
// cursor over the play area of the 640 x 480 layout and the camera scrolled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "platform/call_log.h"
#include "services/input_capture.h"
#include "test_support.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld::test {

class MouseCommandTest : public GameTest {
 protected:
  static constexpr int32_t kHero = 0, kArcher = 1, kTalkingMember = 2;
  static constexpr int32_t kTalkingVillager = 5, kVillager = 6, kCreature = 7;
  static constexpr uint16_t kBow = 11, kArrows = 12;

  void SetUp() override {
    GameTest::SetUp();
    apply_screen_layout(kScreenLayouts[0]);
    for (ItemRecord& item : items) item.item_class = ITEM_FREE;
    hero = kHero;
    party_group = 0;
    groups[0] = fixtures::party_group_record(3, 100, 50, 1);
    add(kHero, CLASS_WARRIOR, 0, 100, 50);
    add(kArcher, CLASS_HUNTER, 0, 102, 50);
    add(kTalkingMember, CLASS_BRAVE, 0, 104, 50).dialogue = 4;
    add(kTalkingVillager, CLASS_MERCHANT, 1, 120, 60).dialogue = 3;
    add(kVillager, CLASS_WARRIOR, 1, 122, 60);
    add(kCreature, static_cast<uint8_t>(CREATURE | 'A'), 2, 124, 60);
    items[kBow] = fixtures::item_of(ITEM_BOW, 6);
    items[kArrows] = fixtures::item_of(ITEM_ARROWS, 0);
    CharacterRecord& archer = characters[kArcher];
    archer.weapon_slot = ITEM_BOW;
    archer.equipment[ITEM_BOW] = kBow;
    archer.quiver = kArrows;
    map_object_count = 1;
    selection[0] = kHero;
    selection[1] = kArcher;
    scroll_x = 580;
    scroll_y = 320;
    mouse_x = 400;
    mouse_y = 200;
  }

  CharacterRecord& add(int32_t index, uint8_t kind, uint8_t group, uint16_t row, uint16_t col) {
    CharacterRecord& c = characters[static_cast<size_t>(index)];
    c = fixtures::make_character({.kind = kind, .group = group, .row = row, .col = col});
    c.dest_row = row;
    c.dest_col = col;
    c.path[1] = 3;  // a walk under way, which an order cuts short
    return c;
  }

  /// The cell under the cursor: the camera's position plus the cursor's
  /// place in the play area.
  static Cell cursor_cell() { return find_cell_at_pixel({580 + 400 - 112, 320 + 200 - 0}); }

  /// The entries of the call log that start with one of the prefixes.
  static std::vector<std::string> logged(std::initializer_list<const char*> prefixes) {
    std::vector<std::string> out;
    for (const std::string& e : platform::call_log())
      for (const char* p : prefixes)
        if (e.rfind(p, 0) == 0) {
          out.push_back(e);
          break;
        }
    return out;
  }

  std::vector<int32_t> selected() const {
    return std::vector<int32_t>(selection.begin(), selection.begin() + selection_length());
  }

  platform::CallLogRecording recording;
};

}  // namespace orveld::test
