// The side panel (backdrop, buttons, portraits) and the inventory strip, as
// the commands they queue.

#include "interface/side_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/economy_tables.h"
#include "economy/hand.h"
#include "economy/item_fixtures.h"
#include "fixtures/records.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/world_builders.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/light_tables.h"
#include "graphics/palette_bank.h"
#include "interface/item_icons.h"
#include "interface/item_slot_palette.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "interface/tiled_backdrop.h"
#include "services/redraw_requests.h"
#include "test_support.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using fixtures::item_of;
using fixtures::make_character;
using test::store_item;

// The hero's record sits at 10, so the party's members run from 10 upward and record 9 lies
// outside the party's places.
constexpr int32_t kHero = 10;
constexpr int32_t kPartyGroup = 3;
// A byte offset into the palette bank. Bank entries are 16-bit, so the tests reach its second
// colour as palette_bank[kPicturePalette / 2 + 1] and its tinted copies at index kPicturePalette /
// kPaletteBytes, which is 9.
constexpr int32_t kPicturePalette = 9 * kPaletteBytes;
constexpr uint8_t kPlainRing = 7;
// The strip's band in layout 0, (639 - 112 + 100) / 100 = 6 tiles by
// (444 - 408 + 100) / 100 = 1, lies first in the sprite queue.
constexpr int32_t kStripBackdropTiles = 6;

// Every slot the side panel and strip draw gets a picture of its own, so that
// a queued command tells which slot it shows; a picture's size is
// (8 + slot % 16) x (4 + slot % 8) unless given.
class SidePanelTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    use_layout(0);
    for (int32_t slot = 0; slot < kInterfaceImageCount; ++slot) {
      const bool strip = slot == IMAGE_STRIP_SLOT;
      const bool arrow = slot >= IMAGE_STRIP_ARROW && slot <= IMAGE_STRIP_ARROW + 3;
      // The sizes matter because the strip expectations centre icons by them. Slot 5, the backdrop
      // tile, gets 13 x 9. The strip slot gets 41 x 33 and its four arrow pictures 20 x 37, which
      // is what the strip geometry below assumes.
      give(slot, strip ? 41 : arrow ? 20 : 8 + slot % 16, strip ? 33 : arrow ? 37 : 4 + slot % 8);
    }
    // Every strip expectation below derives from these values. Slots lie at 135 + 40 j. The left
    // arrow sits at 111 and the right at 620, which is 639 - 20 + 1. Slot pictures sit at 410,
    // since (37 - 33) / 2 = 2 below the top at 408.
    strip_slot_width = 40;  // as the slot picture sets them in layout 0
    strip_arrow_width = 20;
    strip_arrow_height = 37;
    strip_first_slot_x = 135;
    strip_top = 408;
    party_group = kPartyGroup;
    hero = kHero;
    // The party's group holds the hero first. Tests raise member_count to add members kHero + 1,
    // kHero + 2 and so on, and each of those needs its own record.
    groups[kPartyGroup] = fixtures::party_group_record(1, 0, 0, 1);
    groups[kPartyGroup].first_member = kHero;
    characters[kHero] = make_character({.kind = CLASS_WARRIOR});
  }
  // Both the mode index and the screen layout are switched, so clips then reach 799,599, as the
  // large-layout tests expect.
  void use_layout(int32_t layout) {
    display_mode_index = layout;
    apply_screen_layout(kScreenLayouts[layout]);
  }
  void give(int32_t slot, int32_t width, int32_t height) {
    // Every pixel is palette index 1, the very entry the tint tests write into the bank, so entry
    // 1 of a tinted copy shows the tint.
    const std::vector<uint8_t> pixels(static_cast<size_t>(width * height), 1);
    fixtures::give_interface_picture(pictures, slot, fixtures::encode_rle8_sprite(width, height, pixels, 0));
    interface_images[slot].palette = kPicturePalette;
  }
  /// The slot whose picture a command shows, -1 for none of them.
  static int32_t slot_of(const DrawCommand& c) {
    // A linear search by sprite pointer. It names a slot only because SetUp gave every slot a
    // picture of its own. Item icons are interface slots too, so they are found here as well.
    for (int32_t slot = 0; slot < kInterfaceImageCount; ++slot)
      if (interface_image(slot).sprite == c.image) return slot;
    return -1;
  }
  /// The sprite queue as "slot@x,y", emptied; the backdrop tiles that the
  /// strip lays under itself are left out (one test checks them).
  static std::vector<std::string> queued() {
    std::vector<std::string> out;
    // Backdrop tiles are dropped by slot. The queue is cleared afterwards, so consecutive calls
    // see only what was queued in between.
    for (int32_t i = 0; i < draw_queue_a_count; ++i)
      if (slot_of(draw_queue_a[i]) != IMAGE_BACKDROP_TILE) out.push_back(describe(draw_queue_a[i]));
    clear_draw_queues();
    return out;
  }
  static std::string describe(const DrawCommand& c) {
    return std::to_string(slot_of(c)) + "@" + std::to_string(c.x) + "," + std::to_string(c.y);
  }
  static std::string clip_of(const DrawCommand& c) {
    return std::to_string(c.clip_left) + "," + std::to_string(c.clip_top) + "," + std::to_string(c.clip_right) +
           "," + std::to_string(c.clip_bottom);
  }
  /// The commands of one portrait (the picture, frame and bar), emptied.
  std::vector<DrawCommand> portrait_commands(int32_t character) {
    // Cleared first so that nothing queued earlier mixes in, and cleared again after copying so
    // the next step starts empty.
    clear_draw_queues();
    draw_party_portrait(character);
    std::vector<DrawCommand> out(draw_queue_a.begin(), draw_queue_a.begin() + draw_queue_a_count);
    clear_draw_queues();
    return out;
  }
  fixtures::WorldPictures pictures;
};

// --- buttons ---

TEST_F(SidePanelTest, ButtonsLieOverTheBackdropBelowThePortraits) {
  // Button states are picture slots themselves: the queue shows 8, 10, 14 and so on, in button
  // order.
  const uint8_t states[7] = {8, 10, 14, 11, 7, 12, 13};
  std::copy(std::begin(states), std::end(states), panel_button_states.begin());
  draw_panel_buttons();
  // Eight commands: the buttons' own backdrop, then the seven buttons.
  ASSERT_EQ(draw_queue_a_count, 8);
  EXPECT_EQ(clip_of(draw_queue_a[0]), "0,268,111,479") << "from two rows above the first button";
  for (int32_t i = 1; i < 8; ++i) EXPECT_EQ(clip_of(draw_queue_a[i]), "0,0,111,479");
  EXPECT_EQ(queued(), (std::vector<std::string>{"3@0,0", "8@3,270", "10@1,299", "14@59,299", "11@1,364",
                                                "7@64,364", "12@1,411", "13@56,411"}));
}

TEST_F(SidePanelTest, APressedButtonIsDrawnTwoPixelsHigherWithoutBitSeven) {
  use_layout(1);
  // A state with kButtonPressed set is queued as the picture with that bit cleared: 15 |
  // kButtonPressed is drawn as slot 15, and 7 | kButtonPressed as slot 7.
  const uint8_t states[7] = {16, 15 | kButtonPressed, 14, 11, 7 | kButtonPressed, 12, 13};
  std::copy(std::begin(states), std::end(states), panel_button_states.begin());
  draw_panel_buttons();
  // The large layout's backdrop clip likewise begins two rows above the first button at 340, and
  // it ends at column 139.
  EXPECT_EQ(clip_of(draw_queue_a[0]), "0,338,139,599");
  EXPECT_EQ(queued(), (std::vector<std::string>{"3@0,0", "16@3,340", "15@1,372", "14@72,372", "11@1,455",
                                                "7@78,455", "12@1,514", "13@70,514"}));
}

// --- the whole side panel ---

TEST_F(SidePanelTest, TheSidePanelIsTheBackdropTheButtonsAndOnePortraitPerMember) {
  // Three members, so the portraits are drawn for kHero, kHero + 1 and kHero + 2, each from its
  // own record.
  groups[kPartyGroup].member_count = 3;
  characters[kHero + 1] = make_character({.kind = CLASS_HUNTER});
  characters[kHero + 2] = make_character({.kind = CLASS_MERCHANT});
  // A panel is open so the test can show that drawing the whole side panel leaves open_panel
  // untouched.
  open_panel = PANEL_JOURNAL;
  draw_panel(kWholeSidePanel);
  EXPECT_EQ(clip_of(draw_queue_a[0]), "0,0,639,479");
  const std::vector<std::string> all = queued();
  ASSERT_EQ(all.size(), 1u + 8u + 3u * 2u) << "picture and bar of each member, nobody selected";
  EXPECT_EQ(all[0], "3@0,0");
  EXPECT_EQ(all[1], "3@0,0") << "the buttons' own backdrop";
  // Index 9 is the first command after the backdrop and the eight button commands. Portraits then
  // come in pairs of picture and bar, so the next members' pictures sit at indices 11 and 13. They
  // are laid two to a row: (58, 1), then (3, 55).
  EXPECT_EQ(all[9], "215@3,1") << "the hero first, healthy";
  EXPECT_EQ(all[11], std::to_string(portrait_picture_slot(kHero + 1)) + "@58,1");
  EXPECT_EQ(all[13], std::to_string(portrait_picture_slot(kHero + 2)) + "@3,55");
  EXPECT_EQ(open_panel, PANEL_JOURNAL);
}

TEST_F(SidePanelTest, MembersBeyondTheTenPortraitsAreNotDrawn) {
  // Two bounds limit the portraits. The ten places cap 14 members at 10 portraits. The end of the
  // character table leaves only two records to draw when the hero sits two from the end.
  groups[kPartyGroup].member_count = 14;  // a count from the data past the ten places
  for (int32_t i = 1; i < 14; ++i) characters[kHero + i] = make_character({.kind = CLASS_WARRIOR});
  draw_side_panel();
  EXPECT_EQ(draw_queue_a_count, 1 + 8 + 10 * 2);
  clear_draw_queues();
  groups[kPartyGroup].member_count = 200;
  hero = kCharacterCount - 2;  // records past the table's end are never read
  groups[kPartyGroup].first_member = static_cast<int16_t>(hero);
  characters[hero] = characters[hero + 1] = make_character({.kind = CLASS_WARRIOR});
  draw_side_panel();
  EXPECT_EQ(draw_queue_a_count, 1 + 8 + 2 * 2);
  clear_draw_queues();
  // A group number equal to kGroupCount is past the table, so only the backdrop and the buttons
  // are queued.
  party_group = kGroupCount;
  draw_side_panel();
  EXPECT_EQ(draw_queue_a_count, 1 + 8) << "no party group, no portraits";
}

// --- portraits ---

TEST_F(SidePanelTest, PortraitSlotsByPeopleClassAndHealth) {
  // The cases read as 215 + 25 x people + band for the hero, whatever his class, and 195 + 5 x
  // class + 25 x people + band for other members. The band is 0 above 1200 hit points, 1 above
  // 800, 2 above 400, 3 at 400 and below, and 4 when dead. A dead hero of the second people gives
  // 215 + 25 + 4 = 244.
  struct Case {
    const char* what;
    int32_t character;
    uint8_t kind;
    uint8_t people;
    int16_t hit_points;
    int32_t slot;
  } cases[] = {
      {"healthy hero of the first people", kHero, CLASS_WARRIOR, 0, 1600, 215},
      {"hero above 1200", kHero, CLASS_WARRIOR, 0, 1201, 215},
      {"hero at 1200", kHero, CLASS_WARRIOR, 0, 1200, 216},
      {"hero at 801", kHero, CLASS_WARRIOR, 0, 801, 216},
      {"hero at 800", kHero, CLASS_WARRIOR, 0, 800, 217},
      {"hero at 401: band + 2", kHero, CLASS_WARRIOR, 0, 401, 217},
      {"hero at 400: band + 3", kHero, CLASS_WARRIOR, 0, 400, 218},
      {"the hero ignores his class", kHero, CLASS_MERCHANT, 2, 1600, 265},
      {"dead hero", kHero, CLASS_WARRIOR | uint8_t{DEAD}, 1, 1600, 244},
      {"member of the first class", kHero + 1, CLASS_BRAVE, 0, 1600, 195 + 5},
      {"member of the fifth class", kHero + 1, CLASS_WARRIOR, 0, 1600, 195 + 25},
      {"member of class 2, second people", kHero + 1, CLASS_MERCHANT, 1, 1000, 195 + 10 + 25 + 1},
      {"dead member at 0 hit points", kHero + 1, CLASS_HUNTER | uint8_t{DEAD}, 2, 0, 195 + 15 + 50 + 4},
  };
  for (const Case& c : cases) {
    // Each case rebuilds the record, so no kind or people carries over from an earlier case; the
    // hit points are set after make_character.
    characters[c.character] = make_character({.kind = c.kind, .people = c.people});
    characters[c.character].hit_points = c.hit_points;
    EXPECT_EQ(portrait_picture_slot(c.character), c.slot) << c.what;
  }
}

TEST_F(SidePanelTest, HealthBarsByPoisonAndHitPointsGrowFromTheBottom) {
  groups[kPartyGroup].member_count = 2;
  // Bar length is hit_points x 32 / 1600, rounded down but at least one row: 801 and 800 give 16,
  // 401 and 400 give 8, 49 gives 0 and so 1, 300 gives 6. The bar is high above 800, middle above
  // 400 and low otherwise. It is poisoned whenever poison is non-zero, negative included. The
  // clip's top hides all but its lowest rows.
  struct Case {
    const char* what;
    int16_t hit_points;
    int16_t poison;
    int32_t bar;
    int32_t clip_top;  // y + 8 + 32 - length, portrait 1 at (58, 1)
  } cases[] = {
      {"full", 1600, 0, IMAGE_HEALTH_BAR_HIGH, 9},
      {"801: the high bar", 801, 0, IMAGE_HEALTH_BAR_HIGH, 9 + 32 - 16},
      {"800: the middle bar", 800, 0, IMAGE_HEALTH_BAR_MIDDLE, 9 + 32 - 16},
      {"401: the middle bar", 401, 0, IMAGE_HEALTH_BAR_MIDDLE, 9 + 32 - 8},
      {"400: the low bar", 400, 0, IMAGE_HEALTH_BAR_LOW, 9 + 32 - 8},
      {"one hit point still shows one row", 1, 0, IMAGE_HEALTH_BAR_LOW, 9 + 32 - 1},
      {"49 rounds down to one row", 49, 0, IMAGE_HEALTH_BAR_LOW, 9 + 32 - 1},
      {"50 gives one row", 50, 0, IMAGE_HEALTH_BAR_LOW, 9 + 32 - 1},
      {"poisoned at full health", 1600, 3, IMAGE_HEALTH_BAR_POISONED, 9},
      {"poisoned and hurt", 300, -1, IMAGE_HEALTH_BAR_POISONED, 9 + 32 - 6},
  };
  for (const Case& c : cases) {
    characters[kHero + 1] = make_character({.kind = CLASS_HUNTER});
    characters[kHero + 1].hit_points = c.hit_points;
    characters[kHero + 1].poison = c.poison;
    const std::vector<DrawCommand> commands = portrait_commands(kHero + 1);
    ASSERT_EQ(commands.size(), 2u) << c.what;
    EXPECT_EQ(slot_of(commands[1]), c.bar) << c.what;
    EXPECT_EQ(describe(commands[1]), std::to_string(c.bar) + "@62,9") << c.what;
    EXPECT_EQ(clip_of(commands[1]), "58," + std::to_string(c.clip_top) + ",112,444") << c.what;
    EXPECT_EQ(commands[1].palette, palette_at_offset(0)) << c.what << ": bank palette 0";
  }
  // With zero hit points only the picture is queued.
  characters[kHero + 1].hit_points = 0;
  characters[kHero + 1].poison = 0;
  EXPECT_EQ(portrait_commands(kHero + 1).size(), 1u) << "no hit points, no bar";
}

TEST_F(SidePanelTest, TheLargeLayoutPlacesPortraitAndBarByItsTables) {
  // In the large layout member 9's portrait lies at (74, 273) and its bar six right and ten down,
  // at (80, 283). A full bar has 40 rows, and the bar clip ends at 140 and 555.
  use_layout(1);
  groups[kPartyGroup].member_count = 10;
  characters[kHero + 9] = make_character({.kind = CLASS_WARRIOR});
  characters[kHero + 9].hit_points = 800;  // 800 x 40 / 1600 = 20 rows
  const std::vector<DrawCommand> commands = portrait_commands(kHero + 9);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(describe(commands[0]), "222@74,273") << "class 5, band + 2";
  EXPECT_EQ(clip_of(commands[0]), "0,273,799,599");
  EXPECT_EQ(describe(commands[1]), "177@80,283");
  EXPECT_EQ(clip_of(commands[1]), "74," + std::to_string(273 + 10 + 40 - 20) + ",140,555");
}

TEST_F(SidePanelTest, ASelectedMemberGetsTheFrameAndACreatureOnlyFrameAndBar) {
  groups[kPartyGroup].member_count = 3;
  characters[kHero + 2] = make_character({.kind = CREATURE | 'A'});
  // Any entry of the ten-place selection selects: the first selects the creature, and later the
  // second selects the hero.
  selection = {kHero + 2, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter,
               kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter};
  // A creature has no picture. Its commands are the frame at its portrait's corner, clipped from
  // there to the screen's edge with bank palette 0, then the bar.
  const std::vector<DrawCommand> creature = portrait_commands(kHero + 2);
  ASSERT_EQ(creature.size(), 2u);
  EXPECT_EQ(describe(creature[0]), "173@3,55");
  EXPECT_EQ(clip_of(creature[0]), "3,55,639,479");
  EXPECT_EQ(creature[0].palette, palette_at_offset(0));
  EXPECT_EQ(slot_of(creature[1]), IMAGE_HEALTH_BAR_HIGH);

  selection[1] = kHero;
  // For a selected person the picture comes first, with its own palette, and the frame follows at
  // the same corner.
  const std::vector<DrawCommand> hero_commands = portrait_commands(kHero);
  ASSERT_EQ(hero_commands.size(), 3u);
  EXPECT_EQ(describe(hero_commands[0]), "215@3,1");
  EXPECT_EQ(hero_commands[0].palette, palette_at_offset(kPicturePalette)) << "its own palette";
  EXPECT_EQ(describe(hero_commands[1]), "173@3,1");
}

TEST_F(SidePanelTest, ARecoilingPersonIsTintedRed) {
  build_light_tables();  // for the 5-5-5 display of a fresh start
  // Tinting raises red to 8, so the entry becomes 0x2000 | 0x0021 = 0x2021.
  palette_bank[kPicturePalette / 2 + 1] = 0x0421;  // red 1, green 1, blue 1
  for (uint8_t action : {ACTION_RECOIL, ACTION_RECOIL_UNARMED, ACTION_STAND, ACTION_DIE}) {
    characters[kHero].action = action;
    const std::vector<DrawCommand> commands = portrait_commands(kHero);
    const bool recoils = action == ACTION_RECOIL || action == ACTION_RECOIL_UNARMED;
    // Only the two recoil actions swap the palette; standing and dying keep the picture's own.
    EXPECT_EQ(commands[0].palette == palette_at_offset(kPicturePalette), !recoils) << int(action);
    // Red 24 percent brighter: 1 + trunc(30 x 0.24) = 8; green and blue kept.
    EXPECT_EQ(static_cast<const uint16_t*>(commands[0].palette)[1], recoils ? 0x2021 : 0x0421) << int(action);
    if (recoils) {
      // The tinted colours come from the red copy kept for bank palette 9.
      EXPECT_EQ(commands[0].palette, tinted_palette_copies[TINT_RED][kPicturePalette / kPaletteBytes].data());
    }
  }
  // A recoiling creature has no picture to tint.
  characters[kHero] = make_character({.kind = CREATURE | 'A'});
  characters[kHero].action = ACTION_RECOIL;
  auto& red = tinted_palette_copies[TINT_RED][kPicturePalette / kPaletteBytes];
  // The red copy is zeroed first, so any tint written for the creature would show in entry 1.
  red.fill(0);
  portrait_commands(kHero);
  EXPECT_EQ(red[1], 0) << "nothing tinted";
}

// A frame may queue more tints than a ring of 36 would hold: a recoiling
// portrait, then three strips at 800 x 600 full of items the hero cannot
// use, as far as the sprite queue takes them (each strip with its backdrop
// tiles, arrows, slots and icons). Every queued picture is still drawn with
// its own tint.
TEST_F(SidePanelTest, EveryTintQueuedInAFrameKeepsItsColoursUntilTheFrameIsDrawn) {
  build_light_tables();  // for the 5-5-5 display of a fresh start
  use_layout(1);
  strip_top = view_bottom - strip_arrow_height + 1;  // as the pictures set it: one row of tiles
  constexpr int32_t kSlotPalette = 11 * kPaletteBytes;
  constexpr int8_t kAgility100 = 59;  // a ring property that asks agility 100
  palette_bank[kPicturePalette / 2 + 1] = 0x0421;  // red 1, green 1, blue 1
  palette_bank[kSlotPalette / 2 + 1] = 0x0001;     // blue 1
  // The strip slot gets bank palette 11 of its own, so its tinted entries differ from the
  // portrait's.
  interface_images[IMAGE_STRIP_SLOT].palette = kSlotPalette;
  CharacterRecord& h = characters[kHero];
  h.action = ACTION_RECOIL;
  for (int32_t slot = 0; slot < kBackpackSlots; ++slot)
    h.backpack[slot] = store_item(100 + slot, item_of(ITEM_RING, kPlainRing, {.magic_property = kAgility100}));
  draw_party_portrait(kHero);
  // Strip numbers are record index plus one, so kHero + 1 shows the hero's backpack. Three strips
  // queue more slot commands than a ring of 36 holds.
  for (int32_t strip = 0; strip < 3; ++strip) draw_inventory_strip(kHero + 1, 0);

  // Red 24 percent brighter: 1 + trunc(30 x 0.24) = 8 in the portrait,
  // 0 + trunc(31 x 0.24) = 7 in the slots.
  ASSERT_EQ(slot_of(draw_queue_a[0]), portrait_picture_slot(kHero));
  EXPECT_EQ(static_cast<const uint16_t*>(draw_queue_a[0].palette)[1], 0x2021) << "the portrait";
  int32_t slots = 0;
  // Only strip-slot commands are checked. Each must still hold its own red entry when the queue is
  // read at the end.
  for (int32_t i = 1; i < draw_queue_a_count; ++i) {
    if (slot_of(draw_queue_a[i]) != IMAGE_STRIP_SLOT) continue;
    EXPECT_EQ(static_cast<const uint16_t*>(draw_queue_a[i].palette)[1], 0x1C01) << "command " << i;
    ++slots;
  }
  constexpr int32_t kRingOfTints = 36;
  // More than 36 slot commands, each holding the right tint, shows that tints are not recycled
  // within one frame.
  EXPECT_GT(slots, kRingOfTints);
}

TEST_F(SidePanelTest, IndexesFromTheDataAreBounded) {
  groups[kPartyGroup].member_count = 2;
  // A people number past the three puts the picture past the table: no picture.
  characters[kHero + 1] = make_character({.kind = CLASS_WARRIOR, .people = 13});
  ASSERT_GE(portrait_picture_slot(kHero + 1), kInterfaceImageCount);
  const std::vector<DrawCommand> far = portrait_commands(kHero + 1);
  ASSERT_EQ(far.size(), 1u);
  EXPECT_EQ(slot_of(far[0]), IMAGE_HEALTH_BAR_HIGH);
  // Characters outside the party's ten places, or outside the table.
  for (int32_t character : {kHero - 1, kHero + 10, -1, kCharacterCount})
    EXPECT_TRUE(portrait_commands(character).empty()) << character;
  // A negative party group draws nothing either.
  party_group = -1;
  EXPECT_TRUE(portrait_commands(kHero).empty());
}

// --- the strip ---

TEST_F(SidePanelTest, TheStripQueuesArrowsSlotsAndThenIcons) {
  // Strip number 5 shows characters[4]. The ring in backpack slot 0 and the axe in slot 2 land in
  // shown slots 0 and 2, at x 135 and x 215.
  CharacterRecord& c = characters[4];
  c = make_character({.kind = CLASS_WARRIOR});
  c.backpack[0] = store_item(21, item_of(ITEM_RING, kPlainRing));
  c.backpack[2] = store_item(22, item_of(ITEM_AXE, 3));
  panel_hides_world = 0;
  // With panel_hides_world cleared, the strip records its character both as shown and as
  // remembered, and leaves no redraw request.
  draw_inventory_strip(5, 0);
  EXPECT_EQ(strip_character, 5);
  EXPECT_EQ(remembered_strip_character, 5);
  EXPECT_EQ(redraw_flags & REDRAW_STRIP, 0);
  // 12 slots of 40 from x 135; slot pictures 33 high, (37 - 33) / 2 = 2 below the strip's top.
  std::vector<std::string> want = {"18@111,408", "20@620,408"};
  // Twelve slots fit, because (639 - 112 + 2 - 40) / 40 = 12 in integer division.
  for (int32_t j = 0; j < 12; ++j) want.push_back("17@" + std::to_string(135 + 40 * j) + ",410");
  const int32_t ring_icon = get_item_icon(items[21]), axe_icon = get_item_icon(items[22]);
  const auto icon_at = [&](int32_t icon, int32_t slot_x) {
    // An icon picture's size follows the SetUp formula. The icon is centred across a 41-wide slot
    // and within 38 rows from y 410.
    const int32_t w = 8 + icon % 16, h = 4 + icon % 8;
    return std::to_string(icon) + "@" + std::to_string(slot_x + (41 - w) / 2) + "," +
           std::to_string(410 + (38 - h) / 2);
  };
  want.push_back(icon_at(ring_icon, 135));
  want.push_back(icon_at(axe_icon, 215));
  // After the backdrop tiles, every strip command is clipped to x 112 to 639 and y 0 to 444.
  for (int32_t i = kStripBackdropTiles; i < draw_queue_a_count; ++i)
    EXPECT_EQ(clip_of(draw_queue_a[i]), "112,0,639,444") << i;
  EXPECT_EQ(queued(), want);
}

TEST_F(SidePanelTest, PressedArrowsAskForTheStripAgain) {
  characters[0] = make_character();
  struct Case {
    int32_t arrow;
    const char* left;
    const char* right;
    bool redraw;
  } cases[] = {{-1, "19@111,408", "20@620,408", true}, {1, "18@111,408", "21@620,408", true},
               {0, "18@111,408", "20@620,408", false}};
  for (const Case& c : cases) {
    // The flag is cleared before each case, so a request left by the previous case cannot pass as
    // this one's.
    redraw_flags = 0;
    draw_inventory_strip(1, c.arrow);
    const std::vector<std::string> all = queued();
    EXPECT_EQ(all[0], c.left) << c.arrow;
    EXPECT_EQ(all[1], c.right) << c.arrow;
    EXPECT_EQ((redraw_flags & REDRAW_STRIP) != 0, c.redraw) << c.arrow;
  }
}

TEST_F(SidePanelTest, TheStripWrapsFromTheLastSlotToTheFirst) {
  strip_slot_width = 48;  // (639 - 112 + 2 - 40) / 48: ten slots
  // With ten slots shown, scroll 30 shows 30 and 31 and then wraps to 0 through 7.
  strip_scroll = 30;
  CharacterRecord& c = characters[0];
  c = make_character({.kind = CLASS_WARRIOR});
  // Each shown slot holds a ring of its own kind, so its icon tells the slot.
  for (int32_t s = 0; s < kBackpackSlots; ++s)
    c.backpack[s] = store_item(static_cast<uint16_t>(100 + s), item_of(ITEM_RING, static_cast<uint8_t>(s % 4)));
  draw_inventory_strip(1, 0);
  const std::vector<std::string> all = queued();
  // Two arrows, then ten slots, then ten icons, so slot k sits at index 2 + k and icon k at 12 +
  // k.
  ASSERT_EQ(all.size(), 2u + 10u + 10u);
  const int32_t shown[10] = {30, 31, 0, 1, 2, 3, 4, 5, 6, 7};
  for (int32_t k = 0; k < 10; ++k) {
    const int32_t icon = get_item_icon(items[100 + shown[k]]);
    EXPECT_EQ(all[12 + k].substr(0, all[12 + k].find('@')), std::to_string(icon)) << k;
    EXPECT_EQ(all[2 + k], "17@" + std::to_string(135 + 48 * k) + ",410") << k;
  }
}

TEST_F(SidePanelTest, TheHandSlotItemShowsAsAnEmptyUntintedSlot) {
  CharacterRecord& c = characters[0];
  c = make_character({.kind = CLASS_WARRIOR});
  // A magic ring would be tinted green: the item in the hand slot is not.
  c.backpack[0] = store_item(30, item_of(ITEM_RING, kPlainRing, {.magic_property = 19}));
  c.backpack[1] = store_item(31, item_of(ITEM_RING, kPlainRing, {.magic_property = 19}));
  // hand_slot_item names the item number stored in backpack[0], not the backpack slot.
  hand_slot_item = 30;
  draw_inventory_strip(1, 0);
  const uint16_t* plain = interface_image(IMAGE_STRIP_SLOT).palette;
  // The slots follow in order after the six backdrop tiles and the two arrows.
  const DrawCommand* slots = &draw_queue_a[kStripBackdropTiles + 2];  // after the two arrows
  EXPECT_EQ(slots[0].palette, plain) << "the hand slot's item: untinted";
  EXPECT_NE(slots[1].palette, plain) << "the other magic ring: tinted";
  EXPECT_EQ(slots[1].palette, tinted_palette_copies[TINT_GREEN][kPicturePalette / kPaletteBytes].data());
  EXPECT_EQ(slots[2].palette, plain) << "an empty slot";
  const std::vector<std::string> all = queued();
  // The hand slot's ring queues no icon, so of the two rings only item 31's icon appears.
  ASSERT_EQ(all.size(), 2u + 12u + 1u) << "one icon only";
  EXPECT_EQ(all.back().substr(0, all.back().find('@')), std::to_string(get_item_icon(items[31])));
}

TEST_F(SidePanelTest, OpeningTheStripUnderTheSheetKeepsTheRememberedStrip) {
  characters[0] = make_character();
  characters[1] = make_character();
  // The remembered strip 2 must survive a strip drawn while the character sheet is open, and give
  // way to the new strip under any other panel.
  remembered_strip_character = 2;
  open_panel = PANEL_CHARACTER;
  draw_inventory_strip(1, 0);
  EXPECT_EQ(strip_character, 1);
  EXPECT_EQ(remembered_strip_character, 2);
  open_panel = PANEL_JOURNAL;
  draw_inventory_strip(1, 0);
  EXPECT_EQ(remembered_strip_character, 1);
}

// The world stops above the strip in both settings of T, so the strip lays
// the backdrop over its whole band in both.
TEST_F(SidePanelTest, TheStripLiesOverItsOwnBackdropWhereverPanelsAreDrawn) {
  characters[0] = make_character();
  // Both values of panel_hides_world give the same result. Six tiles are laid 100 apart from x
  // 112, clipped to the band from 408 to 444, and the left arrow follows them.
  for (int32_t hides_world : {1, 0}) {
    panel_hides_world = hides_world;
    draw_inventory_strip(1, 0);
    for (int32_t i = 0; i < kStripBackdropTiles; ++i) {
      EXPECT_EQ(slot_of(draw_queue_a[i]), IMAGE_BACKDROP_TILE) << hides_world << " " << i;
      EXPECT_EQ(describe(draw_queue_a[i]), "5@" + std::to_string(112 + 100 * i) + ",408") << hides_world;
      EXPECT_EQ(clip_of(draw_queue_a[i]), "112,408,639,444") << hides_world << " " << i;
    }
    EXPECT_EQ(slot_of(draw_queue_a[kStripBackdropTiles]), IMAGE_STRIP_LEFT_ARROW) << hides_world;
    clear_draw_queues();
  }
}

TEST_F(SidePanelTest, AStripOfNoCharacterOrWithoutPicturesShowsOnlyItsArrows) {
  // Record 0, a number past the table and a negative number all show only the arrows. Even so,
  // strip_character still takes the number asked for.
  for (int32_t number : {0, kCharacterCount + 1, -3}) {
    draw_inventory_strip(number, 0);
    EXPECT_EQ(strip_character, number);
    EXPECT_EQ(queued(), (std::vector<std::string>{"18@111,408", "20@620,408"})) << number;
  }
  // With a slot width of zero no slot is laid out, so the two arrows are all that is queued.
  strip_slot_width = 0;  // before the strip's pictures were measured
  characters[0] = make_character();
  draw_inventory_strip(1, 0);
  EXPECT_EQ(queued().size(), 2u);
}

}  // namespace
}  // namespace orveld
