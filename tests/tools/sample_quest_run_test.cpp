// The sample world's quest run (sample_quest_run.script), played in process:
// the frames of the end-to-end run show each step, and this checks that the
// game behind them is where the step says, whatever the pictures look like:
// the quest's flags, the hero's money and wounds, and who is in the party.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "sample_data/sample_quest.h"
#include "services/shutdown_request.h"
#include "shell/entry_point.h"
#include "tools/sample_run_fixture.h"
#include "world/geometry.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using namespace sample_data;

// What a step of the run leaves behind.
struct Seen {
  // Each field keeps its sentinel (-1, false or 0) until look() fills it, so a snapshot that was
  // never taken can't match an expected row by accident.
  int32_t panel = -1;
  std::vector<int32_t> flags;  // the quest's flags that are set
  int32_t journal_entries = -1;
  int32_t money = -1;
  bool wounded = false;
  int32_t party = 0;  // members
};

// All six fields are compared, so EXPECT_EQ(seen, expected) fails on any single difference at any
// stage; operator<< below lets gtest print both sides of the mismatch.
bool operator==(const Seen& a, const Seen& b) {
  return a.panel == b.panel && a.flags == b.flags && a.journal_entries == b.journal_entries && a.money == b.money &&
         a.wounded == b.wounded && a.party == b.party;
}

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  out << "panel " << s.panel << ", flags";
  for (int32_t f : s.flags) out << ' ' << f;
  return out << ", journal " << s.journal_entries << ", money " << s.money << (s.wounded ? ", wounded" : "")
             << ", party " << s.party;
}

Seen look() {
  // The journal count is recorded only while the journal panel is open; otherwise it stays -1,
  // which is why every expected row but the two journal ones (1 entry, then 3) holds -1 there.
  Seen s{static_cast<int32_t>(open_panel), {}, open_panel == PANEL_JOURNAL ? journal_entry_count : -1};
  // Flags are pushed in this fixed order, so the expected vectors must list them the same way to
  // compare equal.
  for (int32_t f : {QUEST_PACK_ASKED, QUEST_PACK_CLEARED, QUEST_PACK_THANKED})
    if (is_quest_flag_set(f)) s.flags.push_back(f);
  s.money = characters[hero].money;
  // Any hit points below the full amount count as wounded; it flips to true by tick 488 and back
  // to false at 815, after the healer is paid.
  s.wounded = characters[hero].hit_points < kFullHitPoints;
  s.party = groups[party_group].member_count;
  return s;
}

// The elder of the map the party is on.
int32_t elder() {
  // This is the first character with the elder's dialogue whose group is on the current map; -1
  // means none was found.
  for (int32_t i = 0; i < kCharacterCount; ++i)
    if (characters[i].dialogue == kElderDialogue && groups[characters[i].group].map == current_map) return i;
  return -1;
}

// Whether the character stands at the cell of the elder's post he holds.
bool at_elders_post(int32_t who) {
  // Only the first village with a nonzero map whose elder post this character holds decides;
  // villages whose map is 0 are skipped.
  for (const VillageRecord& v : villages) {
    const RoleSlot& post = v.roles[ROLE_ELDER];
    if (v.map != 0 && post.holder == who) return characters[who].row == post.row && characters[who].col == post.col;
  }
  return false;
}

bool beside(const CharacterRecord& a, const CharacterRecord& b) {
  // The directions from DIR_W to DIR_SW are walked as consecutive values; standing on the same
  // cell does not count as beside.
  for (int32_t d = DIR_W; d <= DIR_SW; ++d) {
    const Cell n = neighbour_of({a.row, a.col}, d);
    if (n.row == b.row && n.col == b.col) return true;
  }
  return false;
}

using SampleQuestRun = test::SampleRunTest;

TEST_F(SampleQuestRun, TheHeroEarnsTheEldersRewardIsHealedAndHiresAndSettlesAnApprentice) {
  schedule_sample_run(1000, "sample_quest_run");
  // This is the index of the pack's group, the same index the quest test uses.
  constexpr int32_t kPack = 1;
  const std::vector<int32_t> none, asked{QUEST_PACK_ASKED},
      all{QUEST_PACK_ASKED, QUEST_PACK_CLEARED, QUEST_PACK_THANKED};
  // Money is traced through three levels: kStart until the reward at tick 701, kStart +
  // kPackReward after it, and that sum less kHealingFee from tick 815 on.
  constexpr int32_t kStart = 50, kRewarded = kStart + kPackReward, kHealed = kRewarded - kHealingFee;
  // The stages by the tick after which the end-to-end run pins its frame.
  const std::vector<std::pair<uint32_t, Seen>> expected = {
      {104, {PANEL_NONE, none, -1, kStart, false, 1}},
      {113, {PANEL_DIALOGUE, none, -1, kStart, false, 1}},
      {139, {PANEL_DIALOGUE, asked, -1, kStart, false, 1}},
      {149, {PANEL_NONE, asked, -1, kStart, false, 1}},
      {154, {PANEL_JOURNAL, asked, 1, kStart, false, 1}},
      {159, {PANEL_NONE, asked, -1, kStart, false, 1}},
      {164, {PANEL_CHARACTER, asked, -1, kStart, false, 1}},
      {169, {PANEL_NONE, asked, -1, kStart, false, 1}},
      {175, {PANEL_MAP, asked, -1, kStart, false, 1}},
      {180, {PANEL_NONE, asked, -1, kStart, false, 1}},
      {488, {PANEL_NONE, asked, -1, kStart, true, 1}},
      {691, {PANEL_DIALOGUE, asked, -1, kStart, true, 1}},
      {701, {PANEL_DIALOGUE, all, -1, kRewarded, true, 1}},
      {707, {PANEL_NONE, all, -1, kRewarded, true, 1}},
      {713, {PANEL_JOURNAL, all, 3, kRewarded, true, 1}},
      {785, {PANEL_DIALOGUE, all, -1, kRewarded, true, 1}},
      {795, {PANEL_DIALOGUE, all, -1, kRewarded, true, 1}},
      {815, {PANEL_DIALOGUE, all, -1, kHealed, false, 1}},
      {825, {PANEL_NONE, all, -1, kHealed, false, 1}},
      {835, {PANEL_DIALOGUE, all, -1, kHealed, false, 1}},
      {845, {PANEL_DIALOGUE, all, -1, kHealed, false, 2}},
      {855, {PANEL_NONE, all, -1, kHealed, false, 2}},
      {865, {PANEL_DIALOGUE, all, -1, kHealed, false, 2}},
      {875, {PANEL_DIALOGUE, all, -1, kHealed, false, 1}},
      {885, {PANEL_NONE, all, -1, kHealed, false, 1}},
  };
  std::vector<std::pair<uint32_t, Seen>> seen;
  // The sentinels differ from any value the checks accept: talked_to starts at -2, so it can't
  // equal an elder index that is asserted to be at least 0.
  int32_t talked_to = -2, elder_index = -1, pack_alive = -1, experience_before = -1, experience_after = -1;
  bool beside_at_first_talk = false, beside_at_second_talk = false, armed_at_a_talk = false;
  int32_t elder_at_post = 0;  // the talks at which the elder stands at his post
  // The apprentice: who the healer took, whom the party took in, and who
  // came home; each by name and byname, which the record moves keep.
  std::vector<std::pair<uint8_t, uint8_t>> apprentice;
  const auto name_of = [](const CharacterRecord& c) { return std::pair{c.name, c.byname}; };
  int32_t villagers_while_away = -1, villagers_at_home = -1;
  bool healer_talked_to = false, member_talked_to = false;
  // The observer runs on every tick; a stage tick that is never reached leaves seen shorter than
  // expected, and the final comparison catches it.
  backend.set_tick_observer([&](uint32_t tick) {
    for (const auto& [at, _] : expected)
      if (at == tick) seen.emplace_back(tick, look());
    // Ticks 104 and 682 come just before the two talks with the elder; armed_at_a_talk is ORed
    // across both, and elder_at_post adds 1 for each talk at which the elder is at his post.
    if (tick == 104 || tick == 682) {
      elder_index = elder();
      // Returning early here skips only checks for other ticks, because the snapshot for tick 104
      // was already taken above.
      if (elder_index < 0) return;
      (tick == 104 ? beside_at_first_talk : beside_at_second_talk) =
          beside(characters[hero], characters[elder_index]);
      armed_at_a_talk = armed_at_a_talk || (characters[hero].flags & ARMED) != 0;
      elder_at_post += at_elders_post(elder_index);
    }
    if (tick == 113) talked_to = interlocutor;
    if (tick == 488) {
      // Living members of the pack are counted at tick 488; the run expects none to be left.
      pack_alive = 0;
      for (int32_t i = 0; i < groups[kPack].member_count; ++i)
        pack_alive += is_alive(characters[groups[kPack].first_member + i]);
    }
    if (tick == 691) experience_before = characters[hero].experience;
    if (tick == 701) experience_after = characters[hero].experience;
    // Every later check reads the current village, so at a tick spent outside a village those
    // values keep their sentinels and the assertions below fail.
    if (current_village == kNoVillage) return;
    const VillageRecord& v = villages[current_village];
    const GroupRecord& home = groups[v.group];
    if (tick == 785) healer_talked_to = interlocutor == v.roles[ROLE_HEALER].holder;
    // Every home member with a craft bit is recorded here; the size check at the end then requires
    // exactly one.
    if (tick == 795)
      for (int32_t i = home.first_member; i < home.first_member + home.member_count; ++i)
        if ((characters[i].kind & KIND_CRAFT_MASK) != 0) apprentice.push_back(name_of(characters[i]));
    if (tick == 845) {
      // The party's second record is taken to be the apprentice just hired.
      apprentice.push_back(name_of(characters[groups[party_group].first_member + 1]));
      villagers_while_away = home.member_count;
    }
    if (tick == 865) member_talked_to = interlocutor == groups[party_group].first_member + 1;
    if (tick == 875) {
      // The last record of the home group is taken to be the apprentice just settled back there.
      apprentice.push_back(name_of(characters[home.first_member + home.member_count - 1]));
      villagers_at_home = home.member_count;
    }
  });
  // WinMain plays the whole scheduled run in process, and the observer above fires on each tick.
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_EQ(backend.ticks_sent(), 896u) << "Exit in the menu ends the run";
  ASSERT_GE(elder_index, 0);
  EXPECT_EQ(talked_to, elder_index);
  EXPECT_TRUE(beside_at_first_talk);
  EXPECT_TRUE(beside_at_second_talk);
  EXPECT_EQ(elder_at_post, 2) << "the elder is spoken to at his post by the fire";
  EXPECT_FALSE(armed_at_a_talk) << "weapons sheathed for both talks";
  EXPECT_EQ(pack_alive, 0);
  EXPECT_EQ(experience_after, experience_before + kPackRewardExperience);
  EXPECT_TRUE(healer_talked_to);
  EXPECT_TRUE(member_talked_to) << "the apprentice spoken to as a member of the party";
  // The name and byname pairs match across all three moments only if the same character is
  // tracked, even though its record moves between groups.
  ASSERT_EQ(apprentice.size(), 3u) << "one apprentice, taken in and settled";
  EXPECT_EQ(apprentice[1], apprentice[0]);
  EXPECT_EQ(apprentice[2], apprentice[0]);
  // Home had lost the apprentice while he was in the party, so settling him brings it back up by
  // exactly one.
  EXPECT_EQ(villagers_at_home, villagers_while_away + 1);
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace orveld
