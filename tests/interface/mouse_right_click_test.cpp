// The right click: on the play area it walks, talks, selects or attacks by
// what lies under the cursor and the keys held; on a portrait it drops a
// member from the selection; on the strip it puts on or uses an item. A held
// item only goes back.

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "data/world_files.h"
#include "dialogue/dialogue_requests.h"
#include "economy/exchange.h"
#include "economy/hand.h"
#include "economy/item_kinds.h"
#include "world/character_values.h"
#include "graphics/world_view.h"
#include "interface/hotspot_codes.h"
#include "interface/mouse_command_parts.h"
#include "interface/mouse_commands.h"
#include "interface/mouse_right_parts.h"
#include "interface/panel_buttons.h"
#include "interface/mouse_command_fixture.h"
#include "fixtures/quest_builder.h"
#include "interface/queued_panels.h"

namespace orveld {
namespace {

using Log = std::vector<std::string>;

// Shared fixture for the tests below. It gives the talking villager and the talking member the
// same one-answer dialogue, so a click on either can open a conversation. Its helpers turn the
// global state a click leaves behind into short strings that the tables compare against.
class MouseRightClick : public test::MouseCommandTest {
 protected:
  // The villager and the member who talk greet and offer one answer.
  void SetUp() override {
    MouseCommandTest::SetUp();
    // Both characters get the same root node, "hello". The quest only takes effect once the built
    // file is applied.
    fixtures::QuestBuilder q;
    q.text_node("hello", {{u8"Привет."}}, {{u8"Пока.", fixtures::kEnd}});
    q.root(characters[kTalkingVillager].dialogue, "hello");
    q.root(characters[kTalkingMember].dialogue, "hello");
    apply_quest_file(q.file());
  }

  /// Whom a conversation opened with, if one did, whether the dialogue
  /// panel was queued, then the calls logged with these prefixes.
  static Log talk_and_logged(std::initializer_list<const char*> prefixes) {
    // The entries always come in this order: the interlocutor, then the panel, then the logged
    // calls. A table's expected Log must list them the same way.
    Log out;
    // kNoCharacter means no conversation began; a talk with character 5 adds "talks to 5".
    if (interlocutor != kNoCharacter) out.push_back("talks to " + std::to_string(interlocutor));
    // This counts only when the dialogue panel is the sole queued panel; any other queued panel
    // leaves it out.
    if (test::queued_panels() == test::Panels{"dialogue"}) out.push_back("dialogue panel");
    for (std::string& e : logged(prefixes)) out.push_back(std::move(e));
    return out;
  }

  /// What a character was told to do: "-" for nothing; the order's name,
  /// its target, "to cell" when it goes to the cursor's cell and "+pick up"
  /// when it takes the pile there.
  static std::string order_of(int32_t index) {
    const CharacterRecord& c = characters[static_cast<size_t>(index)];
    // Zero orders print as "-" with no suffixes, so a character with nothing to do never shows a
    // cell or a pick-up.
    if (c.orders == 0) return "-";
    std::string s;
    // Only the three values the tables expect get a name. Any other value prints raw as "orders
    // N", so a mismatch shows its number.
    switch (c.orders) {
      case 0x48:
        s = "walk";
        break;
      case 0x44:
        s = "shoot " + std::to_string(c.target);
        break;
      case 0x41:
        s = "chase " + std::to_string(c.target);
        break;
      default:
        s = "orders " + std::to_string(c.orders);
        break;
    }
    // Suffixes append in a fixed order; a walk to the cursor's cell that takes the pile there
    // reads "walk to cell +pick up".
    if (Cell{c.dest_row, c.dest_col} == cursor_cell()) s += " to cell";
    if (c.flags & PICK_UP_ON_ARRIVAL) s += " +pick up";
    // A second path step left set adds "(path not cut)", so a row expecting a clean order fails if
    // an old path survives.
    if (c.path[1] != DIR_NONE) s += " (path not cut)";
    return s;
  }
};

// What lies under the cursor in the frame drawn before the click.
enum class Under {
  // No hovered character or object is set, so the click lands on the bare cell.
  nothing,
  selected_member,  // the archer
  talking_member,   // a party member with a dialogue, not selected
  hero,
  talking_villager,
  villager,  // no dialogue
  creature,
  object,
  // Both pointers are set at once, to check that the creature wins over the object as the target.
  creature_and_object,
};

// One row of the play-area table. It holds the starting conditions (what is hovered, which keys
// are held) and the expected orders of the hero and the archer, the logged calls and the selection
// after the click.
struct WorldCase {
  const char* description;
  Under under;
  const char* keys;  // c Ctrl held, s Shift held, w weapons drawn, f burning arrows
  const char* hero_order;
  const char* archer_order;
  Log calls;  // conversations, selections and redraws
  // The selection expected after the click, as character numbers; kBoth is {0, 1}, the hero and
  // the archer.
  std::vector<int32_t> selection_after;

  // strchr would also match the terminating NUL, but only letters are passed. "cw" has 'c' and 'w'
  // and not 's'.
  bool has(char key) const { return std::strchr(keys, key) != nullptr; }
};

// gtest prints a failing parameter through this, so a failure names its row by description instead
// of raw bytes.
void PrintTo(const WorldCase& c, std::ostream* os) { *os << c.description; }

// Runs OnThePlayArea once for each WorldCase row.
class MouseRightClickDecisions : public MouseRightClick,
                                 public ::testing::WithParamInterface<WorldCase> {};

TEST_P(MouseRightClickDecisions, OnThePlayArea) {
  const WorldCase& w = GetParam();
  // Only the pointer or pointers of the row's case are set here.
  switch (w.under) {
    case Under::nothing:
      break;
    case Under::selected_member:
      hovered_character = &characters[kArcher];
      break;
    case Under::talking_member:
      hovered_character = &characters[kTalkingMember];
      break;
    case Under::hero:
      hovered_character = &characters[kHero];
      break;
    case Under::talking_villager:
      hovered_character = &characters[kTalkingVillager];
      break;
    case Under::villager:
      hovered_character = &characters[kVillager];
      break;
    case Under::creature:
      hovered_character = &characters[kCreature];
      break;
    case Under::object:
      hovered_object = &map_objects[0];
      break;
    case Under::creature_and_object:
      hovered_character = &characters[kCreature];
      hovered_object = &map_objects[0];
      break;
  }
  ctrl_held = w.has('c');
  shift_held = w.has('s');
  // Drawn weapons mean the ARMED flag on both the hero and the archer; the talking member stays
  // unarmed.
  if (w.has('w')) {
    characters[kHero].flags |= ARMED;
    characters[kArcher].flags |= ARMED;
  }
  // Burning arrows are the arrows item carrying the incendiary bane. With it, the object rows
  // expect the archer to shoot the object's cell.
  if (w.has('f')) items[kArrows].bane = kIncendiaryBane;
  // The strip shows character 1 before the click, so the last check can tell whether a
  // conversation hid it.
  strip_character = 1;
  serve_right_click(HOT_MAP);
  EXPECT_EQ(order_of(kHero), w.hero_order);
  EXPECT_EQ(order_of(kArcher), w.archer_order);
  // In every row the talking member is given no order, even when hovered.
  EXPECT_EQ(order_of(kTalkingMember), "-");
  // Besides the talk, only strip redraws are taken from the call log.
  EXPECT_EQ(talk_and_logged({"draw_inventory_strip"}), w.calls);
  EXPECT_EQ(selected(), w.selection_after);
  // A row talked when its first expected call starts with "talks to"; rfind at position 0 is a
  // prefix test.
  const bool talked = !w.calls.empty() && w.calls[0].rfind("talks to", 0) == 0;
  EXPECT_EQ(strip_character, talked ? 0 : 1);  // a conversation hides the strip
}

// The hero (0) and the archer (1): the starting selection, which rows expect unchanged unless the
// click selects or drops someone.
const std::vector<int32_t> kBoth = {0, 1};

// Each row reads: description, what is under the cursor, keys, hero order, archer order, calls,
// selection after. The creature row with "w" expects "chase 8" and "shoot 8", so the creature is
// character 8. The lambda builds each test's name from its description.
INSTANTIATE_TEST_SUITE_P(
    Table, MouseRightClickDecisions,
    ::testing::Values(
        WorldCase{"nothing under the cursor: all walk there to pick up",
                  Under::nothing, "", "walk to cell +pick up", "walk to cell +pick up", {}, kBoth},
        WorldCase{"nothing under the cursor, keys held and weapons drawn: the same",
                  Under::nothing, "csw", "walk to cell +pick up", "walk to cell +pick up", {}, kBoth},
        WorldCase{"a creature, weapons drawn: the archer shoots, the hero strikes",
                  Under::creature, "w", "chase 8", "shoot 8", {}, kBoth},
        WorldCase{"a creature, weapons sheathed: nobody acts",
                  Under::creature, "", "-", "-", {}, kBoth},
        WorldCase{"a creature before an object: the creature is the target",
                  Under::creature_and_object, "wf", "chase 8", "shoot 8", {}, kBoth},
        WorldCase{"a villager with a dialogue, sheathed: a conversation",
                  Under::talking_villager, "", "-", "-", {"talks to 5", "dialogue panel"}, kBoth},
        WorldCase{"a villager with a dialogue, sheathed, Shift: no conversation, nobody armed acts",
                  Under::talking_villager, "s", "-", "-", {}, kBoth},
        WorldCase{"a villager with a dialogue, weapons drawn: attacked",
                  Under::talking_villager, "w", "chase 6", "shoot 6", {}, kBoth},
        WorldCase{"a villager with a dialogue, weapons drawn, Ctrl: attacked",
                  Under::talking_villager, "cw", "chase 6", "shoot 6", {}, kBoth},
        WorldCase{"a villager with a dialogue, Shift, weapons drawn: attacked",
                  Under::talking_villager, "sw", "chase 6", "shoot 6", {}, kBoth},
        WorldCase{"a villager without a dialogue, sheathed: nobody acts",
                  Under::villager, "", "-", "-", {}, kBoth},
        WorldCase{"an object, plain arrows: the hero walks there, the archer ignores it",
                  Under::object, "w", "walk to cell +pick up", "-", {}, kBoth},
        WorldCase{"an object, burning arrows: the archer shoots it from where he stands",
                  Under::object, "wf", "walk to cell +pick up", "shoot -1 to cell", {}, kBoth},
        WorldCase{"an object, sheathed: the archer is no shooter and walks too",
                  Under::object, "f", "walk to cell +pick up", "walk to cell +pick up", {}, kBoth},
        WorldCase{"a selected member: selected alone",
                  Under::selected_member, "w", "-", "-", {}, {1}},
        WorldCase{"a selected member, Ctrl, no dialogue: selected alone",
                  Under::selected_member, "c", "-", "-", {}, {1}},
        WorldCase{"a selected member, Shift: dropped from the selection",
                  Under::selected_member, "s", "-", "-", {}, {0}},
        WorldCase{"a member with a dialogue, Ctrl: a conversation",
                  Under::talking_member, "c", "-", "-", {"talks to 2", "dialogue panel"}, kBoth},
        WorldCase{"a member with a dialogue, Ctrl, weapons drawn: a conversation",
                  Under::talking_member, "cw", "-", "-", {"talks to 2", "dialogue panel"}, kBoth},
        WorldCase{"a member not selected, Shift: added",
                  Under::talking_member, "s", "-", "-", {}, {0, 1, 2}},
        WorldCase{"the hero, weapons drawn: selected, never attacked",
                  Under::hero, "w", "-", "-", {}, {0}}),
    [](const auto& info) { return test::case_name(info.param.description); });

// A weapon held in the cursor makes the right click do nothing else, whichever hotspot is under
// it.
TEST_F(MouseRightClick, AHeldItemOnlyGoesBackWhateverLiesUnderTheCursor) {
  // The hotspots tried are the play area, portrait 1, strip slot 2 and no hotspot at all.
  // make_hotspot builds a hotspot from a zone and an index.
  for (const int32_t hotspot : {int32_t{HOT_MAP}, make_hotspot(HOT_PORTRAIT, 1),
                                make_hotspot(HOT_SLOT, 2), int32_t{HOT_NOTHING}}) {
    SCOPED_TRACE(hotspot);
    // The log is cleared on every pass, so one hotspot's calls do not show in the next.
    platform::clear_call_log();
    cursor_mode = CURSOR_WEAPON;
    // These conditions give an attack or a selection elsewhere: a creature hovered, the hero
    // armed, a character shown. None of them may act while the item is held.
    hovered_character = &characters[kCreature];
    characters[kHero].flags |= ARMED;
    selected_character = 1;
    characters[kHero].backpack[2] = kBow;
    serve_right_click(hotspot);
    // No call is logged, the hero gets no order and the selection stays {0, 1}.
    EXPECT_EQ(platform::call_log(), (Log{}));
    EXPECT_EQ(order_of(kHero), "-");
    EXPECT_EQ(selected(), (std::vector<int32_t>{0, 1}));
  }
}

// CURSOR_PICK_UP goes back to normal, and the click then goes on as a plain walk on the play area.
TEST_F(MouseRightClick, TheShovelsModeEndsAndTheClickGoesOn) {
  cursor_mode = CURSOR_PICK_UP;
  held_item = kBow;  // what an earlier move left behind
  serve_right_click(HOT_MAP);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(order_of(kHero), "walk to cell +pick up");
  EXPECT_TRUE(logged({}).empty());  // the stale item is not returned
}

// For each panel, a click on the bare map and a click on a talking villager both leave the hero
// without orders.
TEST_F(MouseRightClick, AnOpenPanelKeepsThePlayAreaFromOrders) {
  for (const Panel panel :
       {PANEL_DIALOGUE, PANEL_JOURNAL, PANEL_CHARACTER, PANEL_MAP, PANEL_TRADE}) {
    open_panel = panel;
    hovered_character = nullptr;
    serve_right_click(HOT_MAP);
    // A villager with a dialogue would open a talk if no panel were open.
    hovered_character = &characters[kTalkingVillager];
    serve_right_click(HOT_MAP);
    EXPECT_EQ(order_of(kHero), "-") << panel;
  }
  // The log is checked once, after the loop, so no panel logged anything on either click.
  EXPECT_TRUE(platform::call_log().empty());
}

TEST_F(MouseRightClick, TheWalkReplacesAnEarlierAttackAndItsTarget) {
  CharacterRecord& h = characters[kHero];
  // An earlier chase of character 8, which the walk's orders replace.
  h.orders = 0x41;
  h.target = 8;
  h.flags |= ARMED;
  serve_right_click(HOT_MAP);
  EXPECT_EQ(order_of(kHero), "walk to cell +pick up");
  EXPECT_EQ(h.target, 8);  // the walk leaves the target; only the orders decide
}

// A row holds: Shift, the selection before, the remembered strip character, then the selection,
// selected_character, strip_character and remembered value expected after, and the strip calls.
struct StripCase {
  const char* description;
  bool shift;
  std::vector<int32_t> selection_before;
  int32_t remembered;
  std::vector<int32_t> selection_after;
  // A strip_after of -1 means strip_character is not checked.
  int32_t selected_after, strip_after, remembered_after;
  Log calls;
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.description; }

class MouseRightClickStrip : public MouseRightClick,
                             public ::testing::WithParamInterface<StripCase> {};

// The strip follows a selection changed on the play area, but only when a
// strip was shown before a panel hid it.
TEST_P(MouseRightClickStrip, FollowsTheSelection) {
  const StripCase& s = GetParam();
  // The selection is emptied before the row's members are copied in, so nothing left by the
  // fixture counts.
  selection.fill(kNoCharacter);
  for (size_t i = 0; i < s.selection_before.size(); ++i) selection[i] = s.selection_before[i];
  shift_held = s.shift;
  // Both the shown strip and the remembered one start as the row's value; 0 is the no-strip value
  // the first row uses.
  strip_character = remembered_strip_character = s.remembered;
  // selected_character starts at 3, so a row expecting 3 after the click shows it was left alone.
  selected_character = 3;
  // In every row the archer is the member clicked.
  hovered_character = &characters[kArcher];
  serve_right_click(HOT_MAP);
  EXPECT_EQ(selected(), s.selection_after);
  EXPECT_EQ(selected_character, s.selected_after);
  EXPECT_EQ(remembered_strip_character, s.remembered_after);
  EXPECT_EQ(logged({"draw_inventory_strip"}), s.calls);
  if (s.strip_after >= 0) {
    EXPECT_EQ(strip_character, s.strip_after);
  }
}

// With Shift and {1} the archer is dropped, the selection is empty, selected_character stays 3,
// and both strip values become 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseRightClickStrip,
    ::testing::Values(
        StripCase{"no strip remembered: the strip stays",
                  false, {0, 1}, 0, {1}, 3, 0, 0, {}},
        StripCase{"the clicked member selected: its strip",
                  false, {0, 1}, 1, {1}, 2, -1, 2,
                  {}},
        StripCase{"the clicked member dropped: the first selected one's strip",
                  true, {0, 1}, 1, {0}, 1, -1, 1, {}},
        StripCase{"the member whose strip is shown dropped: its strip goes",
                  true, {0, 1}, 2, {0}, 3, 0, 0, {}},
        StripCase{"the last member dropped: no strip",
                  true, {1}, 1, {}, 3, 0, 0, {}}),
    [](const auto& info) { return test::case_name(info.param.description); });

// A row holds: the portrait position clicked, Ctrl, bits ORed into that member's kind, its action,
// the expected talk and calls, and the selection after.
struct PortraitCase {
  const char* description;
  int32_t position;
  bool ctrl;
  uint8_t kind_bits, action;
  Log calls;
  std::vector<int32_t> selection_after;
};

void PrintTo(const PortraitCase& c, std::ostream* os) { *os << c.description; }

class MouseRightClickPortrait : public MouseRightClick,
                                public ::testing::WithParamInterface<PortraitCase> {};

TEST_P(MouseRightClickPortrait, DropsTheMemberOrTalksToIt) {
  const PortraitCase& p = GetParam();
  // The third selection entry becomes the talking member, so the selection starts as {0, 1, 2}.
  selection[2] = kTalkingMember;
  const int32_t member = p.position;  // the party starts at character 0
  // Only positions inside the three-member party have a record to change; position 3 lies past it
  // and alters no one.
  if (member < 3) {
    characters[static_cast<size_t>(member)].kind |= p.kind_bits;
    characters[static_cast<size_t>(member)].action = p.action;
  }
  ctrl_held = p.ctrl;
  strip_character = 1;
  serve_right_click(make_hotspot(HOT_PORTRAIT, p.position));
  // The empty prefix takes every logged call.
  EXPECT_EQ(talk_and_logged({""}), p.calls);
  EXPECT_EQ(selected(), p.selection_after);
  // For position 3 the hero's orders are checked instead; no portrait row expects any order.
  EXPECT_EQ(order_of(member < 3 ? member : kHero), "-");
}

// A dead member at position 1 gets DEAD in its kind, and the selection stays {0, 1, 2}.
INSTANTIATE_TEST_SUITE_P(
    Cases, MouseRightClickPortrait,
    ::testing::Values(
        PortraitCase{"a living member is dropped",
                     1, false, 0, ACTION_STAND, {}, {0, 2}},
        PortraitCase{"Ctrl without a dialogue drops it too",
                     1, true, 0, ACTION_STAND, {}, {0, 2}},
        PortraitCase{"Ctrl with a dialogue: a conversation",
                     2, true, 0, ACTION_STAND, {"talks to 2", "dialogue panel"}, {0, 1, 2}},
        PortraitCase{"a dead member: nothing",
                     1, false, DEAD, ACTION_STAND, {}, {0, 1, 2}},
        PortraitCase{"a dying member: nothing",
                     1, false, 0, ACTION_DIE_UNARMED, {}, {0, 1, 2}},
        PortraitCase{"a position past the party: nothing",
                     3, false, 0, ACTION_STAND, {}, {0, 1, 2}}),
    [](const auto& info) { return test::case_name(info.param.description); });

// Ctrl on the talking member's portrait opens a talk, which sets strip_character to 0.
TEST_F(MouseRightClick, AConversationFromAPortraitHidesTheStrip) {
  ctrl_held = 1;
  strip_character = 1;
  serve_right_click(make_hotspot(HOT_PORTRAIT, kTalkingMember));
  EXPECT_EQ(strip_character, 0);
}

// The strip of the hero: slots 40 pixels wide from x = 150, scrolled to
// slot 31, so that the cursor over the third slot shown points at slot 1.
class MouseRightClickStripSlot : public MouseRightClick {
 protected:
  static constexpr uint16_t kItem = 40;
  void SetUp() override {
    MouseRightClick::SetUp();
    selected_character = 1;
    strip_first_slot_x = 150;
    strip_slot_width = 40;
    strip_scroll = 31;
    // The cursor lies 5 pixels into the third shown slot: 150 + 2 * 40 + 5 = 235.
    mouse_x = 150 + 2 * 40 + 5;
    // Slot 0 holds a ring, item 41, which must stay put while slot 1's item is handled.
    characters[kHero].backpack[0] = 41;
    characters[kHero].backpack[1] = kItem;
    items[41] = fixtures::item_of(ITEM_RING, 0);
  }
  void click() { serve_right_click(make_hotspot(HOT_SLOT, 2)); }
};

// A row holds: the item's class, the expected logged calls, whether the item ended worn, and
// whether it was used up.
struct StripItemCase {
  uint8_t item_class;
  Log calls;
  bool taken;  // the item went into the hand on its way to a slot
  bool used_up = false;  // used in place and gone (kind 0 of the special items: the lost map)
};

// A failing row is named by its class number.
void PrintTo(const StripItemCase& c, std::ostream* os) {
  *os << "item class " << int{c.item_class};
}

class MouseRightClickStripItems : public MouseRightClickStripSlot,
                                  public ::testing::WithParamInterface<StripItemCase> {};

TEST_P(MouseRightClickStripItems, PutsOnOrUsesTheItemByItsClass) {
  const StripItemCase& c = GetParam();
  debug_mode = true;  // every item usable: the class alone decides where it goes
  items[kItem] = fixtures::item_of(c.item_class, 0);
  click();
  // Every row expects an empty call log.
  EXPECT_EQ(platform::call_log(), c.calls);
  // A jewel goes on through the sheet's slot, which draws the sheet.
  EXPECT_EQ(test::queued_panels(), c.item_class == ITEM_NECKLACE ? test::Panels{"sheet"} : test::Panels{});
  const CharacterRecord& h = characters[kHero];
  if (c.taken) {  // through the hand into the slot of its class
    // Arrows go to the quiver and a necklace to the first jewellery slot. Any other class taken
    // goes to the equipment slot indexed by its class number.
    const uint16_t worn = c.item_class == ITEM_ARROWS      ? h.quiver
                          : c.item_class == ITEM_NECKLACE ? h.jewellery[0]
                                                          : h.equipment[c.item_class];
    EXPECT_EQ(worn, kItem);
    EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
    // The hand still records the hero as the item's source after the item is put on.
    EXPECT_EQ(held_item_source, kHero);
    // The ring in slot 0 stays, and slot 1 is emptied.
    EXPECT_EQ(h.backpack[0], 41);
    EXPECT_EQ(h.backpack[1], 0);
  } else {
    // Items not taken leave the hand empty; a used-up item also leaves its slot and frees its
    // record.
    EXPECT_EQ(held_item, 0);
    EXPECT_EQ(characters[kHero].backpack[1], c.used_up ? 0 : kItem);
    if (c.used_up) {
      EXPECT_TRUE(is_item_free(items[kItem]));
    }
  }
}

// The first eight classes, axe to necklace, are put on. Bracelet, ring, class 10, alchemy, special
// and free stay in the backpack.
INSTANTIATE_TEST_SUITE_P(
    Classes, MouseRightClickStripItems,
    ::testing::Values(
        StripItemCase{ITEM_AXE, {}, true},
        StripItemCase{ITEM_BOW, {}, true},
        StripItemCase{ITEM_BLADE, {}, true},
        StripItemCase{ITEM_BODY_ARMOUR, {}, true},
        StripItemCase{ITEM_HELMET, {}, true},
        StripItemCase{ITEM_SHIELD, {}, true},
        StripItemCase{ITEM_ARROWS, {}, true},
        StripItemCase{ITEM_NECKLACE, {}, true},
        StripItemCase{ITEM_BRACELET, {}, false},
        StripItemCase{ITEM_RING, {}, false},
        StripItemCase{ITEM_CLASS_10, {}, false},
        StripItemCase{ITEM_ALCHEMY, {}, false},  // a sting is not drunk
        StripItemCase{ITEM_SPECIAL, {}, false, true},
        StripItemCase{ITEM_FREE, {}, false}),
    [](const auto& info) { return "Class" + std::to_string(info.param.item_class); });

// A potion is drunk where it lies: its jar stays in the slot.
TEST_F(MouseRightClickStripSlot, APotionIsDrunkInPlace) {
  // The test expects kind 5 at potency 2.5 to raise 1500 hit points to 1600 and leave the item as
  // kind 3 in slot 1.
  items[kItem] = fixtures::item_of(ITEM_ALCHEMY, 5);
  items[kItem].potency = 2.5f;
  characters[kHero].hit_points = 1500;
  click();
  EXPECT_EQ(characters[kHero].hit_points, 1600);
  EXPECT_EQ(characters[kHero].backpack[1], kItem);
  EXPECT_EQ(items[kItem].kind, 3);
  EXPECT_EQ(held_item, 0);
}

// An item that is also the hand slot's item counts as absent: nothing is logged and it does not
// move.
TEST_F(MouseRightClickStripSlot, TheItemLyingInTheHandSlotCountsAsGone) {
  items[kItem] = fixtures::item_of(ITEM_HELMET, 0);
  hand_slot_item = kItem;
  click();
  EXPECT_TRUE(platform::call_log().empty());
  EXPECT_EQ(characters[kHero].backpack[1], kItem);
  EXPECT_EQ(held_item, 0);
}

// Three clicks that must each do nothing: over the trade panel, on an empty slot, and with no
// character shown. One empty log is checked at the end.
TEST_F(MouseRightClickStripSlot, NothingHappensWithoutAnItemOrOverTheTradeScreen) {
  items[kItem] = fixtures::item_of(ITEM_HELMET, 0);
  open_panel = PANEL_TRADE;  // zone 50 is then a trade slot
  click();
  open_panel = PANEL_NONE;
  characters[kHero].backpack[1] = 0;
  click();
  selected_character = 0;  // no strip character
  click();
  EXPECT_TRUE(platform::call_log().empty());
}

// A zero slot width leaves no slot to hit, so the click logs nothing.
TEST_F(MouseRightClickStripSlot, ASlotWithoutWidthIsNoSlot) {
  items[kItem] = fixtures::item_of(ITEM_HELMET, 0);
  strip_slot_width = 0;
  click();
  EXPECT_TRUE(platform::call_log().empty());
}

// With the pick-up cursor on, the mode ends and the helmet still reaches the hand without a logged
// call.
TEST_F(MouseRightClickStripSlot, TheShovelsModeEndsBeforeTheItemIsTaken) {
  items[kItem] = fixtures::item_of(ITEM_HELMET, 0);
  cursor_mode = CURSOR_PICK_UP;
  click();
  EXPECT_EQ(platform::call_log(), (Log{}));
  EXPECT_EQ(held_item, kItem);
}

// Through the whole mouse command: the hit test finds the play area under
// the cursor; a left click latched with the right one is served alone.
TEST_F(MouseRightClick, OnlyTheLeftClickIsServedWhenBothAreLatched) {
  // With both bits latched only the left click is served, so no pick-up flag is set. A right click
  // alone then gives the walk.
  mouse_clicks = MOUSE_LEFT | MOUSE_RIGHT;
  handle_game_mouse();
  EXPECT_EQ(characters[kHero].flags & PICK_UP_ON_ARRIVAL, 0);
  EXPECT_EQ(characters[kArcher].flags & PICK_UP_ON_ARRIVAL, 0);
  mouse_clicks = MOUSE_RIGHT;
  handle_game_mouse();
  EXPECT_EQ(order_of(kHero), "walk to cell +pick up");
}

// The actions of the opening lines may change the party: the side panel
// is drawn again at once.
TEST_F(MouseRightClick, ATalkWhoseOpeningChangesThePartyDrawsTheSidePanel) {
  fixtures::QuestBuilder q;
  // The opening line carries script call 363. After the talk the test expects the party group to
  // hold 2 members.
  q.text_node("farewell", {{u8"Я ухожу.", {}, {fixtures::call_script(363)}}}, {{u8"Пока.", fixtures::kEnd}});
  q.root(characters[kTalkingMember].dialogue, "farewell");
  apply_quest_file(q.file());
  // The queues are emptied first, so the first drawing found is the one the talk caused.
  clear_draw_queues();
  talk_to(kTalkingMember);
  EXPECT_EQ(groups[party_group].member_count, 2);
  ASSERT_GT(draw_queue_a_count, 0);
  // The first queued drawing must reach screen_right.
  EXPECT_EQ(draw_queue_a[0].clip_right, screen_right) << "the whole side panel";
  EXPECT_EQ(test::queued_panels(), test::Panels{"dialogue"});
  EXPECT_EQ(dialogue_requests, 0);
}

}  // namespace
}  // namespace orveld
