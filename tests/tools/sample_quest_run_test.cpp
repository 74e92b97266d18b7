// The sample world's quest run (sample_quest_run.script), played in process:
// the frames of the end-to-end run show each step, and this checks that the
// game behind them is where the step says, whatever the pictures look like.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "interface/panels.h"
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
  int32_t panel = -1;
  std::vector<int32_t> flags;  // the quest's flags that are set
  int32_t journal_entries = -1;
};

bool operator==(const Seen& a, const Seen& b) {
  return a.panel == b.panel && a.flags == b.flags && a.journal_entries == b.journal_entries;
}

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  out << "panel " << s.panel << ", flags";
  for (int32_t f : s.flags) out << ' ' << f;
  return out << ", journal " << s.journal_entries;
}

Seen look() {
  Seen s{static_cast<int32_t>(open_panel), {}, open_panel == PANEL_JOURNAL ? journal_entry_count : -1};
  for (int32_t f : {QUEST_PACK_ASKED, QUEST_PACK_CLEARED, QUEST_PACK_THANKED})
    if (is_quest_flag_set(f)) s.flags.push_back(f);
  return s;
}

// The elder of the map the party is on.
int32_t elder() {
  for (int32_t i = 0; i < kCharacterCount; ++i)
    if (characters[i].dialogue == kElderDialogue && groups[characters[i].group].map == current_map) return i;
  return -1;
}

// Whether the character stands at the cell of the elder's post he holds.
bool at_elders_post(int32_t who) {
  for (const VillageRecord& v : villages) {
    const RoleSlot& post = v.roles[ROLE_ELDER];
    if (v.map != 0 && post.holder == who) return characters[who].row == post.row && characters[who].col == post.col;
  }
  return false;
}

bool beside(const CharacterRecord& a, const CharacterRecord& b) {
  for (int32_t d = DIR_W; d <= DIR_SW; ++d) {
    const Cell n = neighbour_of({a.row, a.col}, d);
    if (n.row == b.row && n.col == b.col) return true;
  }
  return false;
}

using SampleQuestRun = test::SampleRunTest;

TEST_F(SampleQuestRun, TheHeroTakesTheEldersQuestSlaysThePackAndIsThanked) {
  schedule_sample_run(900, "sample_quest_run");
  constexpr int32_t kPack = 1;
  const std::vector<int32_t> none, asked{QUEST_PACK_ASKED},
      all{QUEST_PACK_ASKED, QUEST_PACK_CLEARED, QUEST_PACK_THANKED};
  // The stages by the tick after which the end-to-end run pins its frame.
  const std::vector<std::pair<uint32_t, Seen>> expected = {
      {104, {PANEL_NONE, none}},         {113, {PANEL_DIALOGUE, none}},   {139, {PANEL_DIALOGUE, asked}},
      {149, {PANEL_NONE, asked}},        {154, {PANEL_JOURNAL, asked, 1}}, {159, {PANEL_NONE, asked}},
      {164, {PANEL_CHARACTER, asked}},   {169, {PANEL_NONE, asked}},      {175, {PANEL_MAP, asked}},
      {180, {PANEL_NONE, asked}},        {488, {PANEL_NONE, asked}},      {691, {PANEL_DIALOGUE, asked}},
      {701, {PANEL_DIALOGUE, all}},      {707, {PANEL_NONE, all}},        {713, {PANEL_JOURNAL, all, 3}},
  };
  std::vector<std::pair<uint32_t, Seen>> seen;
  int32_t talked_to = -2, elder_index = -1, pack_alive = -1;
  bool beside_at_first_talk = false, beside_at_second_talk = false, armed_at_a_talk = false;
  int32_t elder_at_post = 0;  // the talks at which the elder stands at his post
  backend.set_tick_observer([&](uint32_t tick) {
    for (const auto& [at, _] : expected)
      if (at == tick) seen.emplace_back(tick, look());
    if (tick == 104 || tick == 682) {
      elder_index = elder();
      if (elder_index < 0) return;
      (tick == 104 ? beside_at_first_talk : beside_at_second_talk) =
          beside(characters[hero], characters[elder_index]);
      armed_at_a_talk = armed_at_a_talk || (characters[hero].flags & ARMED) != 0;
      elder_at_post += at_elders_post(elder_index);
    }
    if (tick == 113) talked_to = interlocutor;
    if (tick == 488) {
      pack_alive = 0;
      for (int32_t i = 0; i < groups[kPack].member_count; ++i)
        pack_alive += is_alive(characters[groups[kPack].first_member + i]);
    }
  });
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_EQ(backend.ticks_sent(), 730u) << "Exit in the menu ends the run";
  ASSERT_GE(elder_index, 0);
  EXPECT_EQ(talked_to, elder_index);
  EXPECT_TRUE(beside_at_first_talk);
  EXPECT_TRUE(beside_at_second_talk);
  EXPECT_EQ(elder_at_post, 2) << "the elder is spoken to at his post by the fire";
  EXPECT_FALSE(armed_at_a_talk) << "weapons sheathed for both talks";
  EXPECT_EQ(pack_alive, 0);
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace orveld
