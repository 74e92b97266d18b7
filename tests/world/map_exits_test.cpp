// Leaving a map through an exit zone: who takes the party through, which
// zone decides, the closed zone, and the request that the next tick serves.

#include "world/map_exits.h"

#include <gtest/gtest.h>

#include "character_fixture.h"
#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "world/party.h"

namespace orveld {
namespace {

// Group slot 1 holds the party throughout, and party() reads its record back.
constexpr uint8_t kPartyGroup = 1;
constexpr uint8_t kMap = 7;

// The hero, character 0, starts at (40, 20), inside zone 1's rectangle, so check_map_exit(0)
// requests map 9 unless a test moves it or changes the zones. Members 1 and 2 start on no exit
// cell of this map.
class MapExits : public test::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    current_map = kMap;
    party_group = kPartyGroup;
    groups[kPartyGroup] = fixtures::party_group_record(3, 0, 0, kMap);
    place(0, {40, 20}, kPartyGroup);
    place(1, {60, 30}, kPartyGroup);
    place(2, {61, 30}, kPartyGroup);
    // Zone 0 on another map over the same cells; zone 1 leads to map 9.
    add_zone(fixtures::exit_zone(kMap + 1, 3, 30, 10, 70, 40, 5, 6));
    add_zone(fixtures::exit_zone(kMap, 9, 38, 18, 42, 22, 100, 50));
    exit_zones[1].entry_facing = DIR_SW;
  }
  // Zones are appended at exit_zone_count, the bound that check_map_exit scans up to.
  void add_zone(const ExitZoneRecord& z) { exit_zones[exit_zone_count++] = z; }
  // Only the record's row and column change, and those are what the exit check reads.
  void move(int32_t i, Cell c) {
    characters[i].row = static_cast<uint16_t>(c.row);
    characters[i].col = static_cast<uint16_t>(c.col);
  }
  const GroupRecord& party() const { return groups[kPartyGroup]; }
};

TEST_F(MapExits, TheHeroOnAnExitCellAsksForTheZonesMap) {
  check_map_exit(0);
  EXPECT_EQ(pending_map_change, 9);
  // The request reuses the party group's home fields: the zone's arrival cell (100, 50) goes to
  // home_row_min and home_col_min, and the entry facing goes to home_row_max.
  EXPECT_EQ(party().home_row_min, 100);
  EXPECT_EQ(party().home_col_min, 50);
  EXPECT_EQ(party().home_row_max, DIR_SW);
}

TEST_F(MapExits, TheEntryFacingIsSignExtended) {
  // A facing of -1 lands in home_row_max as 0xFFFF, so the byte is widened with its sign, not as
  // 255.
  exit_zones[1].entry_facing = -1;
  check_map_exit(0);
  EXPECT_EQ(party().home_row_max, 0xFFFF);
}

TEST_F(MapExits, TheZonesRectangleIsInclusiveOnEverySide) {
  for (const Cell c : {Cell{38, 18}, Cell{42, 22}, Cell{38, 22}, Cell{42, 18}}) {
    // A request stays pending, so it is cleared before each cell is checked.
    pending_map_change = 0;
    move(0, c);
    check_map_exit(0);
    EXPECT_EQ(pending_map_change, 9) << c.row << "," << c.col;
  }
  for (const Cell c : {Cell{37, 20}, Cell{43, 20}, Cell{40, 17}, Cell{40, 23}}) {
    pending_map_change = 0;
    move(0, c);
    check_map_exit(0);
    EXPECT_EQ(pending_map_change, 0) << c.row << "," << c.col;
  }
}

TEST_F(MapExits, OnlyAMemberOnTheHerosDestinationTakesThePartyThrough) {
  // Member 1 stands on an exit cell but not on the hero's destination, so nothing is requested
  // until the hero's destination is set to that cell.
  move(1, {39, 19});
  check_map_exit(1);
  EXPECT_EQ(pending_map_change, 0);  // elsewhere on an exit cell
  characters[0].dest_row = 39;
  characters[0].dest_col = 19;
  check_map_exit(1);
  EXPECT_EQ(pending_map_change, 9);
}

TEST_F(MapExits, TheFirstZoneInTableOrderDecides) {
  add_zone(fixtures::exit_zone(kMap, 12, 40, 20, 40, 20, 1, 1));
  // The new one-cell zone moves to index 1, ahead of the map-9 zone, and the first match wins.
  std::swap(exit_zones[1], exit_zones[2]);
  check_map_exit(0);
  EXPECT_EQ(pending_map_change, 12);
}

TEST_F(MapExits, ZonesPastTheCountAreNotLookedAt) {
  // With a count of 1, only zone 0, on the other map, is scanned.
  exit_zone_count = 1;
  check_map_exit(0);
  EXPECT_EQ(pending_map_change, 0);
}

// The village's sixth building slot closes the zone of the village's own
// number while a building stands there unfinished.
struct GateCase {
  const char* description;
  // Only the value 1 closes a zone here, because zone 1 is the hero's zone.
  int32_t village;  // current_village
  // A kind of -1 marks an empty slot. Any other kind closes the zone unless its stage is
  // BUILDING_COMPLETE.
  int8_t kind;
  int8_t stage;
  bool closed;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.description; }

class ClosedZone : public MapExits, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ClosedZone, DecidesWhetherThePartyLeaves) {
  const GateCase& g = GetParam();
  // buildings[5] is the sixth slot, the one the rule reads.
  villages[1].map = kMap;
  villages[1].buildings[5].kind = g.kind;
  villages[1].buildings[5].stage = g.stage;
  current_village = g.village;
  check_map_exit(0);
  EXPECT_EQ(pending_map_change, g.closed ? 0 : 9);
}

INSTANTIATE_TEST_SUITE_P(Gates, ClosedZone,
                         ::testing::Values(GateCase{"under construction", 1, 2, 0, true},
                                           GateCase{"ageing", 1, 2, 4, true},
                                           GateCase{"a ruin", 1, 0, 6, true},
                                           GateCase{"complete", 1, 2, BUILDING_COMPLETE, false},
                                           GateCase{"empty slot", 1, -1, 0, false},
                                           GateCase{"another village's number", 0, 2, 0, false},
                                           GateCase{"no village", kNoVillage, 2, 0, false}),
                         [](const auto& info) { return test::case_name(info.param.description); });

TEST_F(MapExits, AClosedZoneStillHidesTheLaterZonesOverTheSameCell) {
  // Zone 12 at index 2 also covers the hero's cell, yet the closed zone 1 still ends the scan
  // without a request.
  add_zone(fixtures::exit_zone(kMap, 12, 40, 20, 40, 20, 1, 1));
  villages[1].map = kMap;
  villages[1].buildings[5].kind = 0;
  villages[1].buildings[5].stage = 1;
  current_village = 1;
  check_map_exit(0);
  EXPECT_EQ(pending_map_change, 0);
}

TEST_F(MapExits, AZoneLeadingBeyondTheLastMapLeadsNowhere) {
  // With a target past kMapCount, neither the request nor the home fields change, so home_row_min
  // keeps its fixture value of 0.
  exit_zones[1].target_map = kMapCount + 1;
  check_map_exit(0);
  EXPECT_EQ(pending_map_change, 0);
  EXPECT_EQ(party().home_row_min, 0);  // the arrival is not touched either
}

TEST_F(MapExits, TheLaterOfTwoRequestsWins) {
  check_map_exit(0);
  // Each call overwrites the pending map and the home fields, so only the latest request survives.
  request_map_change(28, 184, 18, 1);
  EXPECT_EQ(pending_map_change, 28);
  EXPECT_EQ(party().home_row_min, 184);
  EXPECT_EQ(party().home_col_min, 18);
  EXPECT_EQ(party().home_row_max, 1);
  request_map_change(9, 100, 50, -1);
  EXPECT_EQ(pending_map_change, 9);
  EXPECT_EQ(party().home_row_max, 0xFFFF);
}

TEST(FindVillage, GivesTheFirstVillageOfTheMap) {
  reset_economy_tables();
  villages[3].map = 5;
  villages[8].map = 5;
  // The lowest index on the map wins. The reset tables run again afterwards so these entries do
  // not reach later tests.
  EXPECT_EQ(find_village(5), 3);
  EXPECT_EQ(find_village(6), kNoVillage);
  EXPECT_EQ(find_village(0), kNoVillage);  // records not in use are no village
  reset_economy_tables();
}

}  // namespace
}  // namespace orveld
