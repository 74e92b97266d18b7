// The map button and the journey: the travel map opened and closed, and a
// visited place reached with the jump orb through the first exit zone that
// leads there.

#include <gtest/gtest.h>

#include "economy/economy_tables.h"
#include "interface/hotspot_codes.h"
#include "interface/left_click_parts.h"
#include "left_click_fixture.h"
#include "sound_test_support.h"
#include "world/party.h"
#include "interface/queued_panels.h"

namespace orveld::test {
namespace {

// The item index of the orb placed in the hero's backpack.
constexpr uint16_t kOrb = 77;

class LeftClickJourneyTest : public LeftClickTest {
 protected:
  // The party is on map 3 with the orb in backpack slot 1, between items 5 and 7, so spending it
  // moves 7 down a slot.
  void SetUp() override {
    LeftClickTest::SetUp();
    make_every_sound_playable();
    groups[0].map = 3;
    current_map = 3;
    items[kOrb] = fixtures::item_of(ITEM_SPECIAL, 20);
    CharacterRecord& h = characters[0];
    h.backpack[0] = 5;
    h.backpack[1] = kOrb;
    h.backpack[2] = 7;
    // Zone 0 leads to map 9, and both zones 1 and 2 lead to map 12, so the tests can tell which of
    // them is taken.
    exit_zones[0] = zone_to(9, 1, 1, 0);
    exit_zones[1] = zone_to(12, 40, 20, 3);
    exit_zones[2] = zone_to(12, 60, 30, 5);
    exit_zone_count = 3;
  }
  static ExitZoneRecord zone_to(uint8_t map, uint16_t row, uint16_t col, int8_t facing) {
    // Every zone starts on map 3, the current map; only its target and entry place vary.
    ExitZoneRecord z{};
    z.map = 3;
    z.target_map = map;
    z.entry_row = row;
    z.entry_col = col;
    z.entry_facing = facing;
    return z;
  }
  std::vector<HeardEffect> heard() { return heard_effects(backend.headless_sound()); }
};

TEST_F(LeftClickJourneyTest, TheButtonOpensTheTravelMap) {
  click(make_hotspot(HOT_BUTTON_MAP));
  // One click sound with zero arguments.
  EXPECT_EQ(heard(), (std::vector<HeardEffect>{{SOUND_CLICK, 0, 0, false}}));
  EXPECT_EQ(calls(), (Calls{"sound.play"}));
  EXPECT_EQ(test::queued_panels(), test::Panels{"travel map"});
  EXPECT_EQ(open_panel, PANEL_MAP);
  // The map button is shown pressed with state 14.
  EXPECT_EQ(panel_button_states[2], 14 | kButtonPressed);
}

TEST_F(LeftClickJourneyTest, TheButtonClosesTheTravelMap) {
  open_panel = PANEL_MAP;
  click(make_hotspot(HOT_BUTTON_MAP));
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(calls(), (Calls{"sound.play"}));
}

TEST_F(LeftClickJourneyTest, TheButtonDoesNothingOverAnotherPanel) {
  open_panel = PANEL_CHARACTER;
  click(make_hotspot(HOT_BUTTON_MAP));
  EXPECT_EQ(calls(), Calls{});
  EXPECT_TRUE(heard().empty());
}

TEST_F(LeftClickJourneyTest, ThePlaceOfTheCurrentMapAsksForNothing) {
  open_panel = PANEL_MAP;
  // A click on the place of map 3, the current map, spends nothing and keeps the map open.
  click(make_hotspot(HOT_BUTTON_MAP, 3));
  EXPECT_EQ(calls(), Calls{});
  EXPECT_EQ(characters[0].backpack[1], kOrb);
  EXPECT_EQ(open_panel, PANEL_MAP);
}

TEST_F(LeftClickJourneyTest, APlaceClickedJourneysWithTheOrbTheHeroCarries) {
  open_panel = PANEL_MAP;
  click(make_hotspot(HOT_BUTTON_MAP, 12));
  // The orb is removed and item 7 moves up into its slot.
  EXPECT_EQ(characters[0].backpack[1], 7);
  EXPECT_TRUE(is_item_free(items[kOrb]));
  EXPECT_EQ(pending_map_change, 12);
  EXPECT_EQ(open_panel, PANEL_NONE);
}

TEST_F(LeftClickJourneyTest, WithoutTheOrbNothingHappens) {
  // An item of the orb's kind number but of another class is no orb.
  items[kOrb] = fixtures::item_of(ITEM_ALCHEMY, 20);
  open_panel = PANEL_MAP;
  click(make_hotspot(HOT_BUTTON_MAP, 12));
  EXPECT_EQ(calls(), Calls{});
  EXPECT_EQ(characters[0].backpack[1], kOrb);
  EXPECT_EQ(pending_map_change, 0);
  EXPECT_EQ(open_panel, PANEL_MAP);
}

TEST_F(LeftClickJourneyTest, TheOrbTakesThePartyThroughTheFirstZoneLeadingThere) {
  open_panel = PANEL_MAP;
  selected_character = character_number(2);
  strip_character = character_number(2);
  // Jumps to map 12 using backpack slot 2, counted from one, which is backpack[1] where the orb
  // lies.
  jump_with_orb(12, 2);
  EXPECT_EQ(characters[0].backpack[0], 5);
  EXPECT_EQ(characters[0].backpack[1], 7);
  // The item that moved up leaves its old slot empty.
  EXPECT_EQ(characters[0].backpack[2], 0);
  EXPECT_TRUE(is_item_free(items[kOrb]));
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(pending_map_change, 12);
  // Zone 1, the first leading to map 12, supplies its row 40, column 20 and facing 3; zone 2 (60,
  // 30, 5) is never used.
  EXPECT_EQ(groups[0].home_row_min, 40);
  EXPECT_EQ(groups[0].home_col_min, 20);
  EXPECT_EQ(groups[0].home_row_max, 3);
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(LeftClickJourneyTest, WithNoZoneLeadingThereTheOrbIsSpentAllTheSame) {
  open_panel = PANEL_MAP;
  // No zone leads to map 20, so the orb is used up while the map stays open and no map change is
  // queued.
  jump_with_orb(20, 2);
  EXPECT_EQ(characters[0].backpack[1], 7);
  EXPECT_TRUE(is_item_free(items[kOrb]));
  EXPECT_EQ(open_panel, PANEL_MAP);
  EXPECT_EQ(pending_map_change, 0);
  EXPECT_EQ(calls(), Calls{});
}

TEST_F(LeftClickJourneyTest, AnOrbSlotOutsideTheBackpackSpendsNothing) {
  // Slots 0 and 33 lie outside the backpack; slot 4 is inside but empty. None of them spends the
  // orb.
  for (const int32_t slot : {0, 4, 33}) jump_with_orb(12, slot);  // slot 4 is empty
  EXPECT_EQ(characters[0].backpack[1], kOrb);
  EXPECT_EQ(pending_map_change, 0);
}

}  // namespace
}  // namespace orveld::test
