// The hover: with no click the message bar names what lies under the
// cursor: a pile, a character, a button, an item of the sheet, the strip or
// the trade screen; the dialogue is drawn again for its answer marks.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "common/cp866.h"
#include "economy/exchange.h"
#include "economy/hand.h"
#include "graphics/draw_queues.h"
#include "graphics/world_view.h"
#include "interface/hotspot_codes.h"
#include "interface/message_line.h"
#include "interface/mouse_command_fixture.h"
#include "interface/mouse_command_parts.h"
#include "interface/item_descriptions.h"
#include "interface/character_descriptions.h"
#include "interface/assembled_text.h"
#include "economy/item_fixtures.h"
#include "interface/panel_buttons.h"
#include "world/cell_grid.h"
#include "interface/queued_panels.h"

namespace orveld {
namespace {

using Log = std::vector<std::string>;

class MouseHover : public test::MouseCommandTest {
protected:
  // Appends a pile record at the cursor's cell and sets the cell's pile mark; the tests use a gold
  // value of -1 for a buried pile.
  void put_pile_under_cursor(int16_t gold) {
    const Cell cell = cursor_cell();
    GroundPileRecord &pile = ground_piles[pile_count++];
    pile.row = static_cast<uint16_t>(cell.row);
    pile.col = static_cast<uint16_t>(cell.col);
    pile.gold = gold;
    cell_word(cell) |= CELL_PILE;
  }
  static Log shown() { return platform::call_log(); }
  /// Forgets what was called and drawn, and the message bar's text.
  static void forget() {
    platform::clear_call_log();
    clear_draw_queues();
    message_clear_ticks = 0;
  }
  /// What was called, then what the message bar shows ("bar TEXT").
  static Log described() {
    Log out = platform::call_log();
    if (message_clear_ticks == kMessageShowTicks) out.push_back("bar " + cp866_to_utf8(bar_text()));
    return out;
  }
  /// The message bar describing an item or a character.
  static Log item(int number) {
    AssembledText text;
    return {"bar " + cp866_to_utf8(std::string(describe_item(text, items[number]).view()))};
  }
  static Log character(int32_t index) {
    AssembledText text;
    return {"bar " + cp866_to_utf8(std::string(describe_character(text, index).view()))};
  }
  // Items 1 to 99 are all axes with wear equal to their number, so each item's description differs
  // from the others.
  void SetUp() override {
    MouseCommandTest::SetUp();
    // Items that tell one another apart in their descriptions: axes worn
    // down to their own numbers.
    for (uint16_t n = 1; n < 100; ++n) {
      items[n] = fixtures::item_of(ITEM_AXE, 0);
      items[n].wear = n;
    }
  }
  /// The text the message bar queued, its wrapped lines joined.
  static std::string bar_text() {
    std::string joined;
    for (int32_t i = 0; i < draw_queue_c_count; ++i)
      joined += draw_texts[static_cast<size_t>(i)].data();
    return joined;
  }
};

struct TipCase {
  int32_t hotspot;
  Panel panel;
  const char *text;
};

// Gives gtest a readable name for a failing parameter.
void PrintTo(const TipCase &c, std::ostream *os) {
  *os << "hotspot " << c.hotspot << ", panel " << c.panel;
}

class MouseHoverTips : public MouseHover,
                       public ::testing::WithParamInterface<TipCase> {};

TEST_P(MouseHoverTips, NameTheButtons) {
  open_panel = GetParam().panel;
  clear_draw_queues();
  serve_hover(GetParam().hotspot);
  EXPECT_EQ(message_clear_ticks, kMessageShowTicks);
  EXPECT_EQ(cp866_to_utf8(bar_text()), GetParam().text);
  EXPECT_TRUE(shown().empty());
}

// A map button carrying a place index names the place only while the travel map is open; index 0,
// or any index with no map open, falls back to the button's tip.
INSTANTIATE_TEST_SUITE_P(
    Buttons, MouseHoverTips,
    ::testing::Values(
        TipCase{HOT_BUTTON_WEAPON, PANEL_NONE, "Сменить оружие (1, 2, 3)"},
        TipCase{HOT_BUTTON_DRAW, PANEL_NONE, "Достать/Убрать оружие (Пробел)"},
        TipCase{HOT_BUTTON_MAP, PANEL_NONE, "Карта (M)"},
        TipCase{HOT_BUTTON_GATHER, PANEL_NONE, "Все ко мне (F)"},
        TipCase{HOT_BUTTON_ATTACK, PANEL_JOURNAL, "Атаковать (A)"},
        TipCase{HOT_BUTTON_JOURNAL, PANEL_NONE, "Информация к размышлению (Q)"},
        TipCase{HOT_BUTTON_SHEET, PANEL_CHARACTER, "Панель персонажа (I)"},
        // On the travel map the places are named.
        TipCase{make_hotspot(HOT_BUTTON_MAP, 7), PANEL_MAP,
                "Византийский Лагерь"},
        TipCase{make_hotspot(HOT_BUTTON_MAP, 51), PANEL_MAP, "Пещера №10"},
        TipCase{make_hotspot(HOT_BUTTON_MAP, 0), PANEL_MAP, "Карта (M)"},
        // Without the travel map a place index is no place.
        TipCase{make_hotspot(HOT_BUTTON_MAP, 7), PANEL_NONE, "Карта (M)"}));

// The pile wins over both the hovered character and the button hotspot, and the bar shows it
// without logging a call.
TEST_F(MouseHover, APileUnderTheCursorComesBeforeEverythingElse) {
  put_pile_under_cursor(0);
  hovered_character = &characters[kCreature];
  // The cell under the cursor counts even over the side panel's buttons.
  clear_draw_queues();
  serve_hover(HOT_BUTTON_ATTACK);
  EXPECT_EQ(message_clear_ticks, kMessageShowTicks);
  EXPECT_EQ(cp866_to_utf8(bar_text()), "Что-то лежит на земле");
  EXPECT_TRUE(shown().empty());
}

// A buried pile is skipped: the hovered creature is described instead, and with no character,
// nothing is described.
TEST_F(MouseHover, ABuriedPileIsNotShown) {
  put_pile_under_cursor(-1);
  hovered_character = &characters[kCreature];
  serve_hover(HOT_MAP);
  EXPECT_EQ(described(), character(7));
  forget();
  hovered_character = nullptr;
  serve_hover(HOT_MAP);
  EXPECT_TRUE(described().empty());
}

// A pile mark with no matching record falls through to the button's tip.
TEST_F(MouseHover, APileMarkWithoutItsPileIsNoPile) {
  cell_word(cursor_cell()) |= CELL_PILE; // no record lies there
  clear_draw_queues();
  serve_hover(HOT_BUTTON_GATHER);
  EXPECT_EQ(cp866_to_utf8(bar_text()), "Все ко мне (F)");
  EXPECT_TRUE(shown().empty());
}

// With the journal open, neither the pile nor the creature is described, whether the hotspot is
// the world view or nothing.
TEST_F(MouseHover, AnOpenPanelHidesTheWorldsPilesAndCharacters) {
  put_pile_under_cursor(5);
  hovered_character = &characters[kCreature];
  open_panel = PANEL_JOURNAL;
  serve_hover(HOT_MAP);
  serve_hover(HOT_NOTHING);
  EXPECT_TRUE(described().empty());
}

// The hero's sheet: every worn slot holds its own item.
class MouseHoverSheet : public MouseHover {
protected:
  // A nonzero selected_character shows the sheet; equipment slot s holds item 20 + s, the quiver
  // 26, and jewellery slot s holds 30 + s.
  void SetUp() override {
    MouseHover::SetUp();
    selected_character = 1;
    CharacterRecord &h = characters[kHero];
    for (int slot = 0; slot < kEquipmentSlots; ++slot)
      h.equipment[slot] = static_cast<uint16_t>(20 + slot);
    h.quiver = 26;
    for (int slot = 0; slot < kJewellerySlots; ++slot)
      h.jewellery[slot] = static_cast<uint16_t>(30 + slot);
    h.weapon_slot = ITEM_BOW;
  }
  // Clears the log, the queues and the bar first, so each result covers one hover only.
  Log describe(int32_t zone) {
    forget();
    serve_hover(make_hotspot(zone));
    return described();
  }
};

// Zone order differs from equipment order: zone 0 shows item 24 from equipment[4], and zone 1
// shows item 20. An item in the hand slot is described, and an empty slot or hand gives nothing.
TEST_F(MouseHoverSheet, TheWornSlotsDescribeTheirItems) {
  open_panel = PANEL_CHARACTER;
  EXPECT_EQ(describe(HOT_EQUIP_SLOT), item(24));     // helmet
  EXPECT_EQ(describe(HOT_EQUIP_SLOT + 1), item(20)); // weapon hand: the axe
  EXPECT_EQ(describe(HOT_EQUIP_SLOT + 2), item(25)); // shield
  EXPECT_EQ(describe(HOT_EQUIP_SLOT + 3), item(23)); // body armour
  EXPECT_EQ(describe(HOT_EQUIP_SLOT + 4), item(21)); // bow
  EXPECT_EQ(describe(HOT_EQUIP_SLOT + 5), item(26)); // arrows
  for (int slot = 0; slot < kJewellerySlots; ++slot)
    EXPECT_EQ(describe(HOT_ACCESSORY_SLOT + slot), item(30 + slot));
  hand_slot_item = 41;
  EXPECT_EQ(describe(HOT_HAND_SLOT), item(41));
  hand_slot_item = 0;
  EXPECT_TRUE(describe(HOT_HAND_SLOT).empty());
  characters[kHero].equipment[ITEM_HELMET] = 0;
  EXPECT_TRUE(describe(HOT_EQUIP_SLOT).empty());
}

struct WeaponHandCase {
  const char *description;
  uint8_t active;
  bool axe, blade;
  uint16_t hand_slot;
  int shown; // the item described, 0 none
};

void PrintTo(const WeaponHandCase &c, std::ostream *os) {
  *os << c.description;
}

class MouseHoverWeaponHand
    : public MouseHoverSheet,
      public ::testing::WithParamInterface<WeaponHandCase> {};

// The weapon hand shows the blade (22) when the blade is active and worn, or when no axe is worn;
// otherwise it shows the axe (20). An axe lying in the hand slot counts as gone, so nothing is
// described.
TEST_P(MouseHoverWeaponHand, ShowsTheAxeUnlessTheBladeIsActiveAndWorn) {
  const WeaponHandCase &w = GetParam();
  CharacterRecord &h = characters[kHero];
  h.weapon_slot = w.active;
  if (!w.axe)
    h.equipment[ITEM_AXE] = 0;
  if (!w.blade)
    h.equipment[ITEM_BLADE] = 0;
  hand_slot_item = w.hand_slot;
  EXPECT_EQ(describe(HOT_EQUIP_SLOT + 1), w.shown ? item(w.shown) : Log{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MouseHoverWeaponHand,
    ::testing::Values(
        WeaponHandCase{"bow active, both worn: the axe", ITEM_BOW, true, true,
                       0, 20},
        WeaponHandCase{"blade active, both worn: the blade", ITEM_BLADE, true,
                       true, 0, 22},
        WeaponHandCase{"blade active, no blade: the axe", ITEM_BLADE, true,
                       false, 0, 20},
        WeaponHandCase{"no axe: the blade", ITEM_AXE, false, true, 0, 22},
        WeaponHandCase{"neither: nothing", ITEM_AXE, false, false, 0, 0},
        WeaponHandCase{"the axe lies in the hand slot: nothing", ITEM_AXE, true,
                       true, 20, 0}),
    [](const auto &info) { return test::case_name(info.param.description); });

// Arrows in the hand slot leave the quiver zone with nothing to show; with selected_character at
// 0, every sheet zone is silent.
TEST_F(MouseHoverSheet, ArrowsLyingInTheHandSlotAreNotDescribed) {
  hand_slot_item = 26;
  EXPECT_TRUE(describe(HOT_EQUIP_SLOT + 5).empty());
  selected_character = 0; // no sheet shown
  hand_slot_item = 0;
  EXPECT_TRUE(describe(HOT_EQUIP_SLOT).empty());
  EXPECT_TRUE(describe(HOT_ACCESSORY_SLOT).empty());
}

// A portrait describes its member only while that member is alive.
TEST_F(MouseHover, PortraitsDescribeLivingMembers) {
  serve_hover(make_hotspot(HOT_PORTRAIT, 2));
  EXPECT_EQ(described(), character(2));
  forget();
  characters[kTalkingMember].kind |= DEAD;
  serve_hover(make_hotspot(HOT_PORTRAIT, 2));
  serve_hover(make_hotspot(HOT_PORTRAIT, 4)); // past the party
  EXPECT_TRUE(described().empty());
}

// On trade row 2, with that row's scroll at 30, slot 3 reaches list entry 1 (item 77) and slot 4
// reaches an empty entry, so only 77 is described.
TEST_F(MouseHover, TradeSlotsDescribeTheirRowsItemsFromTheRowsScroll) {
  open_panel = PANEL_TRADE;
  trade_lists[2][1] = 77;
  trade_list_scroll[2] = 30;
  serve_hover(make_hotspot(HOT_SLOT, 3, 2));
  serve_hover(make_hotspot(HOT_SLOT, 4, 2)); // an empty slot
  EXPECT_EQ(described(), item(77));
}

// The strip shows member 2's backpack: with its scroll at 30, slot 3 reaches backpack[1]. An item
// in the hand slot is drawn as gone, and the dialogue, journal and map panels hide the strip.
TEST_F(MouseHover, StripSlotsDescribeTheStripCharactersItems) {
  strip_character = 3; // the member with a dialogue
  selected_character = 1;
  characters[kTalkingMember].backpack[1] = 78;
  strip_scroll = 30;
  serve_hover(make_hotspot(HOT_SLOT, 3));
  EXPECT_EQ(described(), item(78));
  forget();
  hand_slot_item = 78; // drawn as gone from the backpack
  serve_hover(make_hotspot(HOT_SLOT, 3));
  hand_slot_item = 0;
  for (const Panel panel : {PANEL_DIALOGUE, PANEL_JOURNAL, PANEL_MAP}) {
    open_panel = panel;
    serve_hover(make_hotspot(HOT_SLOT, 3));
  }
  EXPECT_TRUE(described().empty());
}

// An answer hotspot queues the dialogue even with no panel open; while the dialogue is open, any
// hover queues it again; under the journal, nothing is queued or logged.
TEST_F(MouseHover, TheDialogueIsDrawnAgainForItsAnswerMarks) {
  serve_hover(make_hotspot(HOT_ANSWER, 2));
  EXPECT_EQ(test::queued_panels(), test::Panels{"dialogue"});
  forget();
  open_panel = PANEL_DIALOGUE;
  serve_hover(HOT_NOTHING);
  serve_hover(HOT_SCROLL_LEFT);
  EXPECT_EQ(test::queued_panels(), (test::Panels{"dialogue", "dialogue"}));
  forget();
  open_panel = PANEL_JOURNAL;
  serve_hover(HOT_NOTHING);
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(test::queued_panels().empty());
}

// With no pile under the cursor, the hovered villager is described.
TEST_F(MouseHover, ACharacterUnderTheCursorIsDescribed) {
  hovered_character = &characters[kVillager];
  serve_hover(HOT_MAP);
  EXPECT_EQ(described(), character(6));
}

} // namespace
} // namespace orveld
