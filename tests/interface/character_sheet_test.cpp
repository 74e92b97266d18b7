// The character sheet as the commands it queues: who it shows, where each
// worn item, number and mark goes.

#include "interface/character_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/cp866.h"
#include "common/rle_sprite.h"
#include "economy/economy_tables.h"
#include "economy/hand.h"
#include "economy/item_fixtures.h"
#include "economy/item_kinds.h"
#include "fixtures/records.h"
#include "fixtures/rle_sprite_writer.h"
#include "fixtures/world_builders.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "graphics/interface_images.h"
#include "graphics/palette_bank.h"
#include "interface/panel_buttons.h"
#include "interface/panels.h"
#include "test_support.h"
#include "world/character_names.h"
#include "world/character_values.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using fixtures::item_of;
using test::store_item;
namespace kinds = test::equipment;

// selected_character is stored one higher (see SetUp), so the sheet of characters[4] is opened
// with 5.
constexpr int32_t kSheetCharacter = 4;
constexpr uint8_t kArrowsOf3 = 32;  // arrows of value 3

/// A queued picture: its slot (-1 for none of the interface's) and corner.
struct Picture {
  // slot is matched by sprite pointer in draw(), so -1 means the queued image is none of the
  // interface images.
  int32_t slot, x, y;
  bool operator==(const Picture&) const = default;
};

// gtest calls this to print a Picture in failure messages, such as the one from PrintToString
// below.
void PrintTo(const Picture& p, std::ostream* os) { *os << "slot " << p.slot << " at " << p.x << "," << p.y; }

// Every slot gets a picture of its own, (8 + slot % 16) x (4 + slot % 8), so
// that a queued command tells which slot it shows and where its corner is.
class CharacterSheetTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (int32_t slot = 0; slot < kInterfaceImageCount; ++slot) {
      // Slot 17, for example, is 9 x 5. Sizes repeat every 16 slots in width and every 8 slots in
      // height, so the slot is told apart by the pair together with the corner.
      const int32_t w = 8 + slot % 16, h = 4 + slot % 8;
      const std::vector<uint8_t> pixels(static_cast<size_t>(w * h), 1);
      fixtures::give_interface_picture(pictures, slot, fixtures::encode_rle8_sprite(w, h, pixels, 0));
      interface_images[slot].palette = 9 * kPaletteBytes;
    }
    use_layout(0);
    // A hunter with agility 9, charisma 5, strength 12 and endurance 10: the numbers and damage
    // tests below depend on these values.
    c() = fixtures::make_character({.kind = CLASS_HUNTER, .agility = 9, .charisma = 5, .strength = 12, .endurance = 10});
    // Nonzero and one higher than the index; 0 means nobody is selected.
    selected_character = kSheetCharacter + 1;
  }
  // The display mode, the screen layout and strip_slot_width are changed together, because worn()
  // centres icons on the strip slot's width for the layout in use.
  void use_layout(int32_t layout) {
    display_mode_index = layout;
    apply_screen_layout(kScreenLayouts[layout]);
    strip_slot_width = layout == 0 ? 48 : 60;
  }
  static CharacterRecord& c() { return characters[kSheetCharacter]; }
  static int32_t width(int32_t slot) { return RleSprite(interface_image(slot).sprite).width(); }
  static int32_t height(int32_t slot) { return RleSprite(interface_image(slot).sprite).height(); }
  static int32_t icon(uint8_t kind) { return equipment_kinds[kind].icon; }

  // Draws the character panel and returns queue b's pictures in queue order, each with its slot
  // found by comparing sprite pointers with every interface image.
  static std::vector<Picture> draw() {
    clear_draw_queues();
    draw_panel(panel_drawing_number(PANEL_CHARACTER));
    std::vector<Picture> out;
    for (int32_t i = 0; i < draw_queue_b_count; ++i) {
      int32_t slot = -1;
      for (int32_t s = 0; s < kInterfaceImageCount && slot < 0; ++s)
        if (interface_image(s).sprite == draw_queue_b[i].image) slot = s;
      out.push_back({slot, draw_queue_b[i].x, draw_queue_b[i].y});
    }
    return out;
  }
  /// The text queued with its corner at `at`, "" none.
  static std::string text_at(Point at, const Font& font = font_small) {
    for (int32_t i = 0; i < draw_queue_c_count; ++i)
      if (draw_queue_c[i].x == at.x && draw_queue_c[i].y == at.y && draw_queue_c[i].palette == &font)
        return draw_texts[i].data();
    return "";
  }
  static bool shows(const std::vector<Picture>& shown, const Picture& p) {
    return std::find(shown.begin(), shown.end(), p) != shown.end();
  }
  /// An equipment icon at its point, moved right to centre it in a strip slot's width.
  Picture worn(int32_t slot, int32_t point, int32_t layout = 0) const {
    const Point at = sheet_item_points[static_cast<size_t>(layout)][static_cast<size_t>(point)];
    return {slot, at.x + (strip_slot_width + 1 - width(slot)) / 2, at.y};
  }
  // Both axes are centred on `at`: a 10 x 6 icon at (100, 50) has its corner at (95, 47).
  static Picture centred(int32_t slot, Point at) { return {slot, at.x - width(slot) / 2, at.y - height(slot) / 2}; }

  fixtures::WorldPictures pictures;
};

TEST_F(CharacterSheetTest, NobodySelectedClosesTheSheetWithoutQueuing) {
  // 0 means nobody. kCharacterCount + 1 and -1 lie outside the one-based range, so each closes the
  // panel and queues nothing in any queue.
  for (const int32_t number : {0, kCharacterCount + 1, -1}) {
    open_panel = PANEL_CHARACTER;
    selected_character = number;
    EXPECT_TRUE(draw().empty()) << number;
    EXPECT_EQ(open_panel, PANEL_NONE) << number;
    EXPECT_EQ(draw_queue_a_count + draw_queue_c_count, 0) << number;
  }
}

TEST_F(CharacterSheetTest, TheSheetLiesOverThePlayAreaOnItsBackdrop) {
  panel_hides_world = 1;
  const std::vector<Picture> shown = draw();
  EXPECT_EQ(open_panel, PANEL_CHARACTER);
  ASSERT_FALSE(shown.empty());
  // The sheet's own picture comes first, at the play area's corner.
  EXPECT_EQ(shown[0], (Picture{IMAGE_SHEET, view_left, view_top}));
  EXPECT_EQ(draw_queue_a_count, 6 * 5);  // the backdrop's tiles
  // Every picture, backdrop included, is clipped to the play area.
  for (int32_t i = 0; i < draw_queue_b_count; ++i) {
    const DrawCommand& d = draw_queue_b[i];
    EXPECT_EQ(std::vector<int32_t>({d.clip_left, d.clip_top, d.clip_right, d.clip_bottom}),
              std::vector<int32_t>({view_left, view_top, view_right, view_bottom}));
  }
}

// Slots 0 (axe or mace) and 2 (blade) share the weapon point.
TEST_F(CharacterSheetTest, TheWeaponPointShowsTheBladeInHandElseTheAxe) {
  struct Case {
    const char* what;
    uint8_t weapon_slot;
    bool axe, blade;
    int32_t shown;  // the kind shown at the weapon point, -1 none
  };
  // Point 3 shows the blade when the blade is in hand and its slot is filled, or when the axe slot
  // is empty. In every other case here it shows the axe.
  const Case cases[] = {
      {"blade in hand", ITEM_BLADE, true, true, kinds::kGladius},
      {"axe in hand", ITEM_AXE, true, true, kinds::kAxe},
      {"bow in hand", ITEM_BOW, true, true, kinds::kAxe},
      {"blade in hand, its slot empty", ITEM_BLADE, true, false, kinds::kAxe},
      {"axe in hand, its slot empty", ITEM_AXE, false, true, kinds::kGladius},
  };
  for (const Case& k : cases) {
    c().weapon_slot = k.weapon_slot;
    c().equipment[ITEM_AXE] = k.axe ? store_item(20, item_of(ITEM_AXE, kinds::kAxe)) : 0;
    c().equipment[ITEM_BLADE] = k.blade ? store_item(21, item_of(ITEM_BLADE, kinds::kGladius)) : 0;
    const std::vector<Picture> shown = draw();
    for (const uint8_t kind : {kinds::kAxe, kinds::kGladius})
      EXPECT_EQ(shows(shown, worn(icon(kind), 3)), kind == k.shown) << k.what << ", kind " << int{kind};
  }
}

TEST_F(CharacterSheetTest, WornItemsAndJewelsGoToTheirPointsAndTheHandSlotsItemOnlyToItsOwn) {
  for (const int32_t layout : {0, 1}) {
    SCOPED_TRACE(layout);
    use_layout(layout);
    // The item numbers 30 to 36 given to store_item are the numbers hand_slot_item names further
    // down.
    c().equipment[ITEM_HELMET] = store_item(30, item_of(ITEM_HELMET, kinds::kLeatherCap));
    c().equipment[ITEM_SHIELD] = store_item(31, item_of(ITEM_SHIELD, kinds::kSmallShield));
    c().equipment[ITEM_BODY_ARMOUR] = store_item(32, item_of(ITEM_BODY_ARMOUR, kinds::kChainMail));
    c().equipment[ITEM_BOW] = store_item(33, item_of(ITEM_BOW, kinds::kShortBow));
    c().quiver = store_item(34, item_of(ITEM_ARROWS, kArrowsOf3));
    c().jewellery[0] = store_item(35, item_of(ITEM_NECKLACE, 1));
    c().jewellery[3] = store_item(36, item_of(ITEM_RING, 7));
    hand_slot_item = 0;
    std::vector<Picture> shown = draw();
    const auto& jewels = sheet_jewellery_points[static_cast<size_t>(layout)];
    // Jewels are centred on their points, while worn equipment is only centred across the strip
    // slot's width. Equipment points are 0 body armour, 1 helmet, 2 shield and 4 bow.
    const Picture necklace = centred(jewel_kinds[1].icon, jewels[0]);
    const Picture ring = centred(jewel_kinds[7].icon, jewels[3]);
    const Picture helmet = worn(icon(kinds::kLeatherCap), 1, layout);
    for (const Picture& p : {helmet, worn(icon(kinds::kSmallShield), 2, layout),
                             worn(icon(kinds::kChainMail), 0, layout), worn(icon(kinds::kShortBow), 4, layout),
                             necklace, ring})
      EXPECT_TRUE(shows(shown, p)) << ::testing::PrintToString(p);
    const Point quiver = sheet_quiver_points[static_cast<size_t>(layout)];
    EXPECT_TRUE(shows(shown, {icon(kArrowsOf3), quiver.x, quiver.y}));  // not centred

    // The helmet, then the ring, lies in the hand slot: shown there alone.
    const Point hand = sheet_hand_points[static_cast<size_t>(layout)];
    // The helmet, item 30, leaves its own point and is drawn centred on the hand point.
    hand_slot_item = 30;
    shown = draw();
    EXPECT_FALSE(shows(shown, helmet));
    EXPECT_TRUE(shows(shown, centred(icon(kinds::kLeatherCap), hand)));
    // With the ring in the hand instead, the helmet is back at its point, and only the ring's
    // jewel point is left empty.
    hand_slot_item = 36;
    shown = draw();
    EXPECT_TRUE(shows(shown, helmet));
    EXPECT_FALSE(shows(shown, ring));
    EXPECT_TRUE(shows(shown, centred(jewel_kinds[7].icon, hand)));
    EXPECT_TRUE(shows(shown, necklace));
  }
}

TEST_F(CharacterSheetTest, NumbersShowTheirValuesAtTheirPoints) {
  c().equipment[ITEM_BLADE] = store_item(20, item_of(ITEM_BLADE, kinds::kGladius));  // 500 g
  c().bow_skill = 250;
  c().melee_skill = 99;
  c().hit_points = 801;
  c().experience = 1;  // no raise affordable
  c().money = 1234;
  c().poison = 6;
  for (const int32_t layout : {0, 1}) {
    SCOPED_TRACE(layout);
    use_layout(layout);
    draw();
    const auto& at = sheet_number_points[static_cast<size_t>(layout)];
    EXPECT_EQ(text_at(at[5]), "10");
    // The weight numbers show kilograms with one decimal: 13333 g gives 13.3.
    EXPECT_EQ(text_at(at[6]), "51");  // (801 + 15) / 16
    EXPECT_EQ(text_at(at[11]), "2");
    EXPECT_EQ(text_at(at[12]), "0");
    EXPECT_EQ(text_at(at[18]), " 0.5");    // 500 g, padded to four characters
    EXPECT_EQ(text_at(at[19]), "13.3");    // 10 x 1000 / 3 + 10000 g
    EXPECT_EQ(text_at(at[20]), "6");
    EXPECT_EQ(text_at(at[23]), "1234");
    // The unspent experience, centred over the level's raise mark.
    const int32_t x = sheet_raise_points[static_cast<size_t>(layout)][0].x +
                      (width(IMAGE_PLUS) - measure_text(font_small, "1")) / 2;
    // x centres the experience text across the width of the plus mark at the first raise point; y
    // is taken from number point 24.
    EXPECT_EQ(text_at({x, at[24].y}), "1");
    // 27 texts: the name and class lines plus 25 numbers, the experience being the last of them.
    EXPECT_EQ(draw_queue_c_count, 2 + 24 + 1);  // name, class, numbers
  }
}

TEST_F(CharacterSheetTest, TheDamageIsTheArrowsOnlyWithTheBowInHandAndArrowsInTheQuiver) {
  c().equipment[ITEM_BOW] = store_item(20, item_of(ITEM_BOW, kinds::kShortBow));  // value 64
  c().equipment[ITEM_BLADE] = store_item(21, item_of(ITEM_BLADE, kinds::kGladius));
  // With the bow in hand but an empty quiver, the damage falls back to the unarmed strength
  // formula.
  c().weapon_slot = ITEM_BOW;
  const Point damage = sheet_number_points[0][22];
  draw();
  EXPECT_EQ(text_at(damage), "24");  // unarmed: strength 12 x 0.02 x 1600 x 0.0625
  c().quiver = store_item(22, item_of(ITEM_ARROWS, kArrowsOf3));
  draw();
  EXPECT_EQ(text_at(damage), "192");  // 64 x 3
  // With the blade in hand the arrows no longer count, whatever the quiver holds.
  c().weapon_slot = ITEM_BLADE;
  draw();
  EXPECT_EQ(text_at(damage), "160");  // the blade's 112 + 12 x 0.04 x 1600 x 0.0625
}

TEST_F(CharacterSheetTest, ARaiseShowsItsCostAndMarkAndTheAutoDevelopMarkItsState) {
  // A warrior's charisma 5 and strength 12 cost 2, agility 9 and endurance 10 cost 5.
  c().kind = CLASS_WARRIOR;
  c().experience = 3;
  const auto& raise = sheet_raise_points[0];
  std::vector<Picture> shown = draw();
  // Experience 3 pays the cost-2 raises at rows 1 and 2 but not the cost-5 ones at rows 3 and 4.
  // Row 0 is the level and row 5 the auto-develop mark.
  const std::vector<int32_t> affordable = {1, 2};
  for (int32_t i = 0; i < 5; ++i) {
    const bool shows_cost = std::find(affordable.begin(), affordable.end(), i) != affordable.end();
    const Point at = raise[static_cast<size_t>(i)];
    EXPECT_EQ(text_at(at), shows_cost ? "2" : "") << i;
    // An affordable row shows its cost at the point and the plus mark 24 right and 2 down.
    EXPECT_EQ(shows(shown, {IMAGE_PLUS, at.x + 24, at.y + 2}), shows_cost) << i;
  }
  EXPECT_TRUE(shows(shown, {IMAGE_SHEET_MARK_OFF, raise[5].x, raise[5].y}));
  EXPECT_FALSE(shows(shown, {IMAGE_PLUS, raise[0].x, raise[0].y + 2}));

  // A level-up, when the bases allow it, shows the mark alone.
  c().level = 1;
  // Raising every base to 30 makes the level raise nonzero in cost, which the ASSERT below checks
  // before the mark is looked for.
  c().charisma_base = c().strength_base = c().agility_base = c().endurance_base = 30;
  c().flags |= AUTO_DEVELOP;
  shown = draw();
  ASSERT_NE(compute_advancement_cost(c(), 0), 0);
  EXPECT_TRUE(shows(shown, {IMAGE_PLUS, raise[0].x, raise[0].y + 2}));
  EXPECT_TRUE(shows(shown, {IMAGE_SHEET_MARK_ON, raise[5].x, raise[5].y}));
  EXPECT_FALSE(shows(shown, {IMAGE_SHEET_MARK_OFF, raise[5].x, raise[5].y}));
}

TEST_F(CharacterSheetTest, APersonShowsItsClassUnderItsNameACreatureNone) {
  struct Case {
    uint8_t kind;
    int32_t layout;
    int32_t class_y;  // -1: no class line
  };
  // Cases are the kind, the layout, and the y of the class line, or -1 when no class line is
  // expected.
  for (const Case& k : {Case{CLASS_HUNTER, 0, 16}, Case{CLASS_WARRIOR, 1, 24}, Case{CREATURE | 'A', 0, -1}}) {
    use_layout(k.layout);
    c().kind = k.kind;
    draw();
    std::vector<std::pair<int32_t, std::string>> large;
    for (int32_t i = 0; i < draw_queue_c_count; ++i)
      if (draw_queue_c[i].palette == &font_large) large.emplace_back(draw_queue_c[i].y, draw_texts[i].data());
    // Large-font texts are the name, plus the class line for a person; a creature has only its
    // name.
    ASSERT_EQ(large.size(), k.class_y < 0 ? 1u : 2u) << int{k.kind};
    EXPECT_EQ(large[0].first, k.layout == 0 ? 7 : 9);
    if (k.class_y < 0) continue;
    const std::string class_name(name_text(class_names[character_class(c())]));
    EXPECT_EQ(large[1], std::make_pair(k.class_y, class_name));
    // Centred on the sheet's right half.
    const int32_t centre = k.layout == 0 ? 528 : 542;
    for (int32_t i = 0; i < draw_queue_c_count; ++i) {
      if (draw_queue_c[i].palette != &font_large) continue;
      // Every large-font line is centred on x 528 in layout 0 and on x 542 in layout 1.
      EXPECT_EQ(draw_queue_c[i].x, centre - measure_text(font_large, draw_texts[i].data()) / 2);
    }
  }
}

}  // namespace
}  // namespace orveld
