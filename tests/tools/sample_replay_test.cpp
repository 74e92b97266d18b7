// The sample world's whole play path (sample_replay.script), played in
// process: the frames of the end-to-end run show each stage, and this checks
// the game behind them: the map the party is on, the quest's flags, the
// hero's money, wounds and goods, the party, the night; the load bringing
// back the game as it was saved, and the final save holding the game as it
// stood when it was made.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/saved_games.h"
#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "graphics/ambient_light.h"
#include "interface/keyboard_commands.h"
#include "interface/side_panel.h"
#include "sample_data/sample_quest.h"
#include "sample_data/sample_world.h"
#include "services/shutdown_request.h"
#include "shell/entry_point.h"
#include "tools/sample_run_fixture.h"
#include "world/map_terrain.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using namespace sample_data;

constexpr int32_t kPack = 1;     // the beasts south of the village
constexpr int32_t kArchers = 4;  // the band in the wood
// The hero is of the first people on the hero-creation screen, whose maps
// these are.
constexpr int32_t kPeople = 1;
constexpr int32_t kFirstMap = first_map(kPeople), kWood = neighbour_map(kPeople);

int32_t items_in_backpack(const CharacterRecord& c, uint8_t item_class, int32_t kind = -1) {
  int32_t n = 0;
  for (uint16_t item : c.backpack) {
    if (item == 0) continue;
    const ItemRecord& r = items[item];
    n += r.item_class == item_class && (kind < 0 || r.kind == kind);
  }
  return n;
}

int32_t alive_in(int32_t group) {
  int32_t n = 0;
  for (int32_t i = 0; i < groups[group].member_count; ++i) n += is_alive(characters[groups[group].first_member + i]);
  return n;
}

// What a stage of the run leaves behind.
struct Seen {
  int32_t map = -1;
  int32_t quest_flags = 0;  // how many of the quest's three are set
  int32_t money = -1;
  bool wounded = false;
  int32_t party = 0;  // members
  int32_t night = 0;
  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "map " << s.map << ", flags " << s.quest_flags << ", money " << s.money
             << (s.wounded ? ", wounded" : "") << ", party " << s.party << ", night " << s.night;
}

Seen look() {
  Seen s{current_map,
         0,
         characters[hero].money,
         characters[hero].hit_points < kFullHitPoints,
         groups[party_group].member_count,
         is_night};
  for (int32_t f : {QUEST_PACK_ASKED, QUEST_PACK_CLEARED, QUEST_PACK_THANKED}) s.quest_flags += is_quest_flag_set(f);
  return s;
}

// The party as a save keeps it: where the hero stands, his state and goods,
// the quest, the clock.
struct Party {
  int32_t map = -1, step = -1;
  Cell hero_at{};
  int32_t hit_points = -1, money = -1, members = -1, flags = 0;
  std::vector<uint16_t> backpack;
  bool operator==(const Party&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Party& p) {
  out << "map " << p.map << ", step " << p.step << ", hero at " << p.hero_at.row << ',' << p.hero_at.col
      << ", hit points " << p.hit_points << ", money " << p.money << ", members " << p.members << ", flags " << p.flags
      << ", backpack";
  for (uint16_t item : p.backpack) out << ' ' << item;
  return out;
}

// The stage of the ruined pen, the second building of the village on the
// first map, wherever the world keeps that village; -1 while there is none.
int32_t pen_stage() {
  const int32_t village = find_village(kFirstMap);
  return village == kNoVillage ? -1 : villages[village].buildings[1].stage;
}

Party party_now() {
  const CharacterRecord& h = characters[hero];
  return {current_map,
          world_step_counter,
          cell_of(h),
          h.hit_points,
          h.money,
          groups[party_group].member_count,
          look().quest_flags,
          std::vector<uint16_t>(std::begin(h.backpack), std::end(h.backpack))};
}

using SampleReplay = test::SampleRunTest;

TEST_F(SampleReplay, TheWholePlayPathFromHeroCreationToTheFinalSave) {
  schedule_sample_run(5600, "sample_replay");
  // The hero starts with 50 coins and finds 30 on the three beasts.
  constexpr int32_t kStart = 50, kLooted = 80, kRewarded = kLooted + kPackReward, kHealed = kRewarded - kHealingFee;
  // The merchant pays 9 coins for the looted ring and asks 91 for his own,
  // as the trading window shows.
  constexpr int32_t kRingSold = kHealed + 9, kRingBought = kRingSold - 91;
  // The stages by the tick after which the end-to-end run pins its frame.
  const std::vector<std::pair<uint32_t, Seen>> expected = {
      {139, {kFirstMap, 1, kStart, false, 1, 0}},       {488, {kFirstMap, 1, kStart, true, 1, 0}},
      {589, {kFirstMap, 1, kLooted, true, 1, 0}},       {790, {kWood, 1, kLooted, true, 1, 0}},
      {1325, {kFirstMap, 1, kLooted, true, 1, 0}},      {1416, {kFirstMap, 1, kLooted, true, 1, 0}},
      {1891, {kFirstMap, 1, kLooted, true, 1, 0}},      {1901, {kFirstMap, 3, kRewarded, true, 1, 0}},
      {2015, {kFirstMap, 3, kHealed, false, 1, 0}},     {2085, {kFirstMap, 3, kHealed, false, 2, 0}},
      {2174, {kFirstMap, 3, kRingSold, false, 2, 0}},   {2190, {kFirstMap, 3, kRingBought, false, 2, 0}},
      {3600, {kFirstMap, 3, kRingBought, false, 2, 0}}, {4300, {kFirstMap, 3, kRingBought, false, 2, 1}},
      {5470, {kFirstMap, 3, kRingBought, false, 2, 1}},
  };
  std::vector<std::pair<uint32_t, Seen>> seen;
  int32_t pack_alive = -1, archers_alive = -1, rings_before_trade = -1, rings_after_trade = -1;
  int32_t balms_before = -1, balms_after = -1, jars_after = -1, hit_points_before_balm = -1, hit_points_after_balm = -1;
  int32_t glow_before = -1, glow_after = -1, apprentice_kind = 0, speed_at_work = -1, stage_at_work = -1,
          stage_at_night = -1;
  Party saved, played_on, loaded;
  std::vector<uint8_t> final_image;
  backend.set_tick_observer([&](uint32_t tick) {
    for (const auto& [at, _] : expected)
      if (at == tick) seen.emplace_back(tick, look());
    const CharacterRecord& h = characters[hero];
    switch (tick) {
      case 488: pack_alive = alive_in(kPack); break;
      case 1099:
        archers_alive = alive_in(kArchers);
        balms_before = items_in_backpack(h, ITEM_ALCHEMY, POTION_BALM);
        hit_points_before_balm = h.hit_points;
        break;
      case 1115:
        balms_after = items_in_backpack(h, ITEM_ALCHEMY, POTION_BALM);
        jars_after = items_in_backpack(h, ITEM_ALCHEMY, POTION_EMPTY_JAR);
        hit_points_after_balm = h.hit_points;
        glow_before = piles_glow;
        break;
      case 1128: glow_after = piles_glow; break;
      case 1344: saved = party_now(); break;
      case 1399: played_on = party_now(); break;
      case 1414: loaded = party_now(); break;
      case 2085: apprentice_kind = characters[groups[party_group].first_member + 1].kind; break;
      case 2158: rings_before_trade = items_in_backpack(h, ITEM_RING); break;
      case 2190: rings_after_trade = items_in_backpack(h, ITEM_RING); break;
      case 2215:
        speed_at_work = game_speed;
        stage_at_work = pen_stage();
        break;
      case 5470: stage_at_night = pen_stage(); break;
      case 5494: final_image = write_save_image(); break;
      default: break;
    }
  });
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_EQ(backend.ticks_sent(), 5508u) << "Exit in the menu ends the run";
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(pack_alive, 0);
  EXPECT_EQ(archers_alive, 1) << "the archer shot at falls, his fellow stands";
  EXPECT_EQ(balms_before, 1);
  EXPECT_EQ(balms_after, 0);
  EXPECT_EQ(jars_after, 1) << "the drunk balm leaves its jar";
  EXPECT_GT(hit_points_after_balm, hit_points_before_balm);
  EXPECT_EQ(glow_before, 0);
  EXPECT_NE(glow_after, 0) << "the torch makes the piles glow";
  EXPECT_NE(played_on, saved) << "the steps after the save move the hero";
  EXPECT_EQ(loaded, saved);
  EXPECT_NE(apprentice_kind & KIND_CRAFT_MASK, 0) << "the member who joined is the healer's apprentice";
  EXPECT_EQ(rings_after_trade, rings_before_trade) << "one ring sold, one bought";
  EXPECT_EQ(speed_at_work, kMaxGameSpeed);
  EXPECT_GE(stage_at_work, 0) << "the first map's village";
  EXPECT_LT(stage_at_work, stage_at_night) << "the ruined hut rises while the night falls";
  const std::vector<uint8_t> final_save = dir.read(save_file_name(4));
  ASSERT_EQ(final_save.size(), kSaveFileSize);
  EXPECT_TRUE(final_save == final_image) << "slot 4 holds the game as it stood at its save";
}

}  // namespace
}  // namespace orveld
