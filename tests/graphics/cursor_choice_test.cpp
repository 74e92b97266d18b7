// The cursor's shape: the hand's picture, or what a right click would do on
// the thing under the cursor.

#include "graphics/cursor_choice.h"

#include <functional>

#include "economy/economy_tables.h"
#include "economy/hand.h"
#include "fixtures/records.h"
#include "graphics/world_view.h"
#include "services/input_capture.h"
#include "services/video_clips.h"
#include "test_support.h"
#include "world/cell_grid.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// The cast: the hero and a party member in group 0, a villager with a
// dialogue in group 3, and an archer of the party with bow and arrows.
constexpr int32_t kHero = 0, kMember = 1, kVillager = 2, kArcher = 3;
constexpr uint16_t kBow = 10, kArrows = 11;
constexpr int32_t kMouseX = 300, kMouseY = 200;

/// The cell under the cursor: the world point the cursor shows.
Cell cursor_cell() {
  return find_cell_at_pixel({mouse_x + scroll_x - view_left, mouse_y + scroll_y - view_top});
}

void select_only(std::initializer_list<int32_t> chosen) {
  selection.fill(kNoCharacter);
  int32_t n = 0;
  for (int32_t c : chosen) selection[static_cast<size_t>(n++)] = c;
}

void arm(int32_t c) { characters[static_cast<size_t>(c)].flags |= ARMED; }
void hover(int32_t c) { hovered_character = &characters[static_cast<size_t>(c)]; }
void hover_building(uint8_t flags = OBJECT_ATTACKABLE) {
  map_objects[0].flags = flags;
  hovered_object = &map_objects[0];
}
// The archer, weapons drawn, selected alone, with burning arrows or not.
void ready_archer(bool burning) {
  arm(kArcher);
  items[kArrows].bane = burning ? 0 : -1;
  select_only({kArcher});
}
void set_cursor_cell(uint16_t word) { cell_word(cursor_cell()) = word; }
// A pile on the cell under the cursor (gold below 0: buried, not shown).
void put_pile(int16_t gold) {
  const Cell cell = cursor_cell();
  ground_piles[0].row = static_cast<uint16_t>(cell.row);
  ground_piles[0].col = static_cast<uint16_t>(cell.col);
  ground_piles[0].gold = gold;
  pile_count = 1;
  cell_word(cell) |= CELL_PILE;
}

class CursorChoice : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    apply_screen_layout(kScreenLayouts[0]);  // play area 112..639 x 0..444
    strip_top = 380;                          // as the strip's pictures size it
    scroll_x = 640;
    scroll_y = 320;
    hero = kHero;
    characters[kHero] = fixtures::make_character({.group = 0});
    characters[kMember] = fixtures::make_character({.group = 0});
    characters[kVillager] = fixtures::make_character({.group = 3});
    characters[kVillager].dialogue = 7;
    CharacterRecord& archer = characters[kArcher] = fixtures::make_character({.group = 0});
    archer.weapon_slot = ITEM_BOW;
    archer.equipment[ITEM_BOW] = kBow;
    archer.quiver = kArrows;
    items[kBow] = fixtures::item_of(ITEM_BOW, 0);
    items[kArrows] = fixtures::item_of(ITEM_ARROWS, 0);
    select_only({kHero});
    cursor_mode = CURSOR_NORMAL;
    mouse_x = kMouseX;
    mouse_y = kMouseY;
  }
};

struct Case {
  const char* what;
  std::function<void()> set_up;
  int32_t want;
  bool world_open = true;  // in game, no panel open
};

TEST_F(CursorChoice, FollowsTheFirstRuleThatApplies) {
  const Case cases[] = {
      {"nothing under the cursor", [] {}, CURSOR_NORMAL},
      // The hand's picture wins everywhere while it holds an item.
      {"an item held over an enemy while armed", [] { cursor_mode = CURSOR_WEAPON; arm(kHero); hover(kVillager); },
       CURSOR_WEAPON},
      {"an item held over a visible pile", [] { cursor_mode = CURSOR_POTION; put_pile(5); }, CURSOR_POTION},
      {"an item held over a party member with Ctrl",
       [] { cursor_mode = CURSOR_ARMOUR; ctrl_held = 1; hover(kMember); }, CURSOR_ARMOUR},
      // Out of the world: a panel, another screen, a clip, off the play area.
      {"a panel open over an enemy", [] { arm(kHero); hover(kVillager); }, CURSOR_NORMAL, false},
      {"a clip playing", [] { video_playing = 1; arm(kHero); hover(kVillager); }, CURSOR_NORMAL},
      {"left of the play area", [] { mouse_x = view_left - 1; arm(kHero); hover(kVillager); }, CURSOR_NORMAL},
      {"on the play area's left edge", [] { mouse_x = view_left; arm(kHero); hover(kVillager); }, CURSOR_ATTACK},
      {"on the play area's bottom edge", [] { mouse_y = view_bottom; arm(kHero); hover(kVillager); },
       CURSOR_ATTACK},
      {"below the play area", [] { mouse_y = view_bottom + 1; arm(kHero); hover(kVillager); }, CURSOR_NORMAL},
      // Over the inventory strip, from the row above its top.
      {"on the row above the strip", [] { strip_character = 1; mouse_y = strip_top - 1; arm(kHero); hover(kVillager); },
       CURSOR_NORMAL},
      {"two rows above the strip", [] { strip_character = 1; mouse_y = strip_top - 2; arm(kHero); hover(kVillager); },
       CURSOR_ATTACK},
      {"the strip's rows with no strip shown", [] { mouse_y = strip_top; arm(kHero); hover(kVillager); },
       CURSOR_ATTACK},
      // A member of the hero's own group.
      {"a party member", [] { hover(kMember); }, CURSOR_NORMAL},
      {"a party member with Ctrl", [] { ctrl_held = 1; hover(kMember); }, CURSOR_TALK},
      {"a party member with Shift", [] { shift_held = 1; arm(kHero); hover(kMember); }, CURSOR_NORMAL},
      // Another group: attack when a living selected character is armed.
      {"a villager, the hero armed and selected", [] { arm(kHero); hover(kVillager); }, CURSOR_ATTACK},
      {"a villager, a selected member armed", [] { select_only({kHero, kMember}); arm(kMember); hover(kVillager); },
       CURSOR_ATTACK},
      {"a villager, the armed member past an empty entry",
       [] { select_only({kHero}); selection[2] = kMember; arm(kMember); hover(kVillager); }, CURSOR_TALK},
      {"a villager, the armed selected member dead",
       [] { select_only({kMember}); arm(kMember); characters[kMember].kind |= DEAD; hover(kVillager); }, CURSOR_TALK},
      {"a villager, the armed selected member dying",
       [] { select_only({kMember}); arm(kMember); characters[kMember].action = ACTION_DIE; hover(kVillager); },
       CURSOR_TALK},
      {"a villager, the armed selected member dying unarmed",
       [] { select_only({kMember}); arm(kMember); characters[kMember].action = ACTION_DIE_UNARMED; hover(kVillager); },
       CURSOR_TALK},
      // Nobody selected armed: talk, unless the hero is armed or Shift held.
      {"a villager, the hero sheathed", [] { hover(kVillager); }, CURSOR_TALK},
      {"a villager, the hero armed but not selected", [] { select_only({kMember}); arm(kHero); hover(kVillager); },
       CURSOR_FORBIDDEN},
      {"a villager with Shift", [] { shift_held = 1; hover(kVillager); }, CURSOR_FORBIDDEN},
      {"a villager with no dialogue", [] { characters[kVillager].dialogue = kNoDialogue; hover(kVillager); },
       CURSOR_FORBIDDEN},
      {"a villager with Ctrl", [] { ctrl_held = 1; hover(kVillager); }, CURSOR_TALK},
      // A building: set alight by an archer with burning arrows on a village's map.
      {"a building, burning arrows, a village's map",
       [] { current_village = 0; ready_archer(true); hover_building(); }, CURSOR_SHOOT_OBJECT},
      {"a building and a villager, burning arrows",
       [] { current_village = 0; ready_archer(true); hover_building(); hover(kVillager); }, CURSOR_SHOOT_OBJECT},
      {"a building, burning arrows, the archer second",
       [] { current_village = 0; ready_archer(true); select_only({kHero, kArcher}); hover_building(); },
       CURSOR_SHOOT_OBJECT},
      {"a building, ordinary arrows, a blocked cell",
       [] { current_village = 0; ready_archer(false); hover_building(); set_cursor_cell(CELL_BLOCKED); },
       CURSOR_FORBIDDEN},
      {"a building and a villager, ordinary arrows",
       [] { current_village = 0; ready_archer(false); hover_building(); hover(kVillager); }, CURSOR_ATTACK},
      {"a building off a village's map", [] { ready_archer(true); hover_building(); }, CURSOR_NORMAL},
      {"an object that is no target",
       [] { current_village = 0; ready_archer(true); hover_building(0); }, CURSOR_NORMAL},
      {"a building, the archer's weapons sheathed",
       [] { current_village = 0; ready_archer(true); characters[kArcher].flags = 0; hover_building(); },
       CURSOR_NORMAL},
      {"a building, the archer's sword active",
       [] { current_village = 0; ready_archer(true); characters[kArcher].weapon_slot = ITEM_BLADE; hover_building(); },
       CURSOR_NORMAL},
      {"a building, the archer without a bow",
       [] { current_village = 0; ready_archer(true); characters[kArcher].equipment[ITEM_BOW] = 0; hover_building(); },
       CURSOR_NORMAL},
      {"a building, the archer with an empty quiver",
       [] { current_village = 0; ready_archer(true); characters[kArcher].quiver = 0; items[0].bane = 0; hover_building(); },
       CURSOR_NORMAL},
      {"a building, the archer dead",
       [] { current_village = 0; ready_archer(true); characters[kArcher].kind |= DEAD; hover_building(); },
       CURSOR_NORMAL},
      // The cell under the cursor.
      {"a visible pile on a free cell", [] { put_pile(0); }, CURSOR_PICK_UP},
      {"a buried pile on a free cell", [] { put_pile(-1); }, CURSOR_NORMAL},
      {"a pile bit with no pile", [] { set_cursor_cell(CELL_PILE); }, CURSOR_NORMAL},
      {"a visible pile under someone", [] { put_pile(3); cell_word(cursor_cell()) |= 5; }, CURSOR_FORBIDDEN},
      {"an occupied cell", [] { set_cursor_cell(5); }, CURSOR_FORBIDDEN},
      {"a blocked cell", [] { set_cursor_cell(CELL_BLOCKED); }, CURSOR_FORBIDDEN},
      {"an exit cell", [] { set_cursor_cell(CELL_EXIT); }, CURSOR_NORMAL},
      {"a stone that stops missiles", [] { set_cursor_cell(CELL_MISSILE_STOP); }, CURSOR_NORMAL},
  };
  for (const Case& c : cases) {
    SetUp();  // a fresh game for each case
    c.set_up();
    EXPECT_EQ(choose_cursor_image(c.world_open), c.want) << c.what;
  }
}

// The cell rule reads the cell the cursor shows, scrolled view and all: a
// pile one cell away does not count.
TEST_F(CursorChoice, TheCellRuleReadsTheCellTheCursorShows) {
  put_pile(0);
  EXPECT_EQ(choose_cursor_image(true), CURSOR_PICK_UP);
  scroll_x += 58;  // the view one cell further east
  EXPECT_EQ(choose_cursor_image(true), CURSOR_NORMAL);
  mouse_x -= 58;  // the cursor follows the pile
  EXPECT_EQ(choose_cursor_image(true), CURSOR_PICK_UP);
}

}  // namespace
}  // namespace orveld
