// The sample village's talks, on the first map of the first people's world:
// the elder asks for the pack to be cleared and pays once it is slain, the
// healer heals for money and takes an apprentice, and the apprentice joins
// a party with room for him and settles at home again.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "data/map_loading.h"
#include "data/world_files.h"
#include "dialogue/conversation.h"
#include "dialogue/dialogue_state.h"
#include "dialogue/quest_tables.h"
#include "dialogue/text_assembly.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "graphics/fonts.h"
#include "graphics/world_view.h"
#include "interface/hotspot_codes.h"
#include "interface/mouse_command_parts.h"
#include "interface/panels.h"
#include "sample_data/sample_data_set.h"
#include "sample_data/sample_quest.h"
#include "sample_data/sample_world.h"
#include "shell/entry_point.h"
#include "shell/shell_fixture.h"
#include "world/party_leader.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using namespace sample_data;

constexpr int32_t kPack = 1;  // the first map's pack

class SampleQuest : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    write_sample_data_set(dir.path());
    ASSERT_TRUE(start_up(platform::SW_SHOWNORMAL));
    apply_world_file(dir.read(world_file_name(0)));
    apply_quest_file(sample_quest_file());
    take_party_from_group_zero();
    current_map = first_map(0);
    groups[party_group].map = static_cast<uint8_t>(current_map);
    ASSERT_EQ(load_map(0), 1);
    ASSERT_NE(current_village, kNoVillage);
  }

  VillageRecord& village() { return villages[current_village]; }
  int32_t holder(VillageRole role) { return village().roles[role].holder; }
  // The first villager without a post: the one a master takes as apprentice.
  int32_t first_worker() { return groups[village().group].first_member + 3; }
  CharacterRecord& the_hero() { return characters[hero]; }

  // Opens a talk: the number of answers offered.
  static int32_t talk(int32_t who) {
    open_panel = PANEL_DIALOGUE;
    return start_conversation(who) == 1 ? dialogue_answer_count : 0;
  }
  // Chooses an answer: the number of answers then offered (0 ends the talk).
  static int32_t answer(int32_t i) {
    choose_dialogue_answer(i);
    return open_panel == PANEL_DIALOGUE ? dialogue_answer_count : 0;
  }
  // Whether a line the talk shows names the coins an apprentice wants.
  static bool apprentice_terms_told() {
    const std::string amount = std::to_string(kApprenticeMoney) + " ";
    for (int32_t i = 0; i < dialogue_line_count; ++i) {
      std::array<char, 512> text{};
      assemble_text_from_words(text, dialogue_lines[static_cast<size_t>(i)].text_number);
      if (std::string_view(text.data()).find(amount) != std::string_view::npos) return true;
    }
    return false;
  }
  static std::vector<int32_t> quest_flags_set() {
    std::vector<int32_t> out;
    for (int32_t f : {QUEST_PACK_ASKED, QUEST_PACK_CLEARED, QUEST_PACK_THANKED})
      if (is_quest_flag_set(f)) out.push_back(f);
    return out;
  }
};

TEST_F(SampleQuest, TheElderBelievesThePackSlainOnlyWhenItIsAndPaysForIt) {
  const int32_t elder = holder(ROLE_ELDER);
  ASSERT_EQ(talk(elder), 3);
  EXPECT_EQ(dialogue_line_count, 2);
  EXPECT_EQ(answer(ELDER_ANSWER_VILLAGE), 1);
  EXPECT_EQ(answer(0), 3) << "back to the greeting";
  EXPECT_EQ(answer(ELDER_ANSWER_HELP), 1);
  EXPECT_EQ(quest_flags_set(), std::vector<int32_t>{QUEST_PACK_ASKED});
  EXPECT_EQ(answer(0), 0);

  ASSERT_EQ(talk(elder), 1) << "with the pack alive only 'not yet' is offered";
  EXPECT_EQ(answer(0), 0);
  const GroupRecord& pack = groups[kPack];
  ASSERT_GT(pack.member_count, 1);
  for (int32_t i = 0; i + 1 < pack.member_count; ++i) characters[pack.first_member + i].kind |= DEAD;
  ASSERT_EQ(talk(elder), 1) << "one beast still alive";
  EXPECT_EQ(answer(0), 0);
  characters[pack.first_member + pack.member_count - 1].kind |= DEAD;

  const int32_t money = the_hero().money, experience = the_hero().experience;
  ASSERT_EQ(talk(elder), 2);
  EXPECT_EQ(answer(0), 1);
  EXPECT_EQ(dialogue_line_count, 2) << "the thanks and the reward; the silent line pays";
  EXPECT_EQ(the_hero().money, money + kPackReward);
  EXPECT_EQ(the_hero().experience, experience + kPackRewardExperience);
  EXPECT_EQ(quest_flags_set(), (std::vector<int32_t>{QUEST_PACK_ASKED, QUEST_PACK_CLEARED, QUEST_PACK_THANKED}));
  EXPECT_EQ(answer(0), 0);
  ASSERT_EQ(talk(elder), 1) << "a friend now";
  EXPECT_EQ(answer(0), 0);
  EXPECT_EQ(the_hero().money, money + kPackReward) << "paid once";
}

TEST_F(SampleQuest, TheHealerHealsAWoundedHeroWhoCanPay) {
  const int32_t healer = holder(ROLE_HEALER);
  struct Case {
    std::string what;
    int16_t hit_points;
    int32_t money;
    bool heal_offered;
  };
  // Below 100 coins the healer takes no apprentice, and says what it wants:
  // the answers are the healing, when offered, and the farewell.
  const Case cases[] = {{"healthy", 1600, 50, false},
                        {"wounded and short of the fee", 900, kHealingFee - 1, false},
                        {"wounded with the fee exactly", 900, kHealingFee, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    the_hero().hit_points = c.hit_points;
    the_hero().money = c.money;
    ASSERT_GE(talk(healer), 1);
    EXPECT_EQ(dialogue_line_count, 3) << "the greeting, what he sees and what an apprentice wants";
    EXPECT_TRUE(apprentice_terms_told());
    const bool offered = dialogue_answer_count == 2;
    EXPECT_EQ(offered, c.heal_offered);
    if (!offered) {
      answer(dialogue_answer_count - 1);
      continue;
    }
    EXPECT_EQ(answer(0), 1);
    EXPECT_EQ(the_hero().money, 0);
    EXPECT_EQ(the_hero().hit_points, 1600);
    EXPECT_EQ(answer(0), 0);
  }
}

TEST_F(SampleQuest, AnApprenticeJoinsAPartyWithRoomAndSettlesAtHomeAgain) {
  const int32_t worker = first_worker();
  const GroupRecord& home = groups[village().group];
  const int32_t villagers = home.member_count;
  ASSERT_EQ(talk(worker), 1) << "busy at the pen";
  EXPECT_EQ(answer(0), 0);

  // The healer takes him as apprentice only from a hero with 100 coins; the
  // answer back leads to the healer's greeting.
  // The healer tells a poorer hero so, and only him.
  the_hero().money = kApprenticeMoney - 1;
  ASSERT_EQ(talk(holder(ROLE_HEALER)), 1);
  EXPECT_TRUE(apprentice_terms_told());
  answer(0);
  the_hero().money = kApprenticeMoney;
  ASSERT_EQ(talk(holder(ROLE_HEALER)), 2);
  EXPECT_FALSE(apprentice_terms_told());
  EXPECT_EQ(answer(0), 1);
  EXPECT_EQ(characters[worker].kind & KIND_CRAFT_MASK, CRAFT_HEALER << 3);
  EXPECT_EQ(the_hero().money, kApprenticeMoney) << "he takes no fee, as he says";
  EXPECT_EQ(answer(0), 2) << "back at the healer";
  EXPECT_EQ(answer(1), 0);

  // A hero without the charisma for a retinue cannot take him along.
  the_hero().charisma = 3;
  ASSERT_EQ(talk(worker), 1);
  EXPECT_EQ(dialogue_line_count, 2) << "the party is full";
  EXPECT_EQ(answer(0), 0);
  EXPECT_EQ(groups[party_group].member_count, 1);

  the_hero().charisma = 25;
  ASSERT_EQ(talk(worker), 2);
  EXPECT_EQ(answer(0), 1);
  ASSERT_EQ(groups[party_group].member_count, 2);
  EXPECT_EQ(home.member_count, villagers - 1);
  const int32_t member = groups[party_group].first_member + 1;
  EXPECT_EQ(characters[member].dialogue, kWorkerDialogue);
  EXPECT_EQ(answer(0), 0);

  ASSERT_EQ(talk(member), 2) << "in the party: stay or go on";
  EXPECT_EQ(answer(0), 1);
  EXPECT_EQ(groups[party_group].member_count, 1);
  EXPECT_EQ(home.member_count, villagers);
  EXPECT_EQ(answer(0), 0);
}

// Letters without a glyph (such as "ё") leave gaps in the dialogue and the
// journal.
TEST_F(SampleQuest, EveryLetterOfTheVillageHasAGlyph) {
  reset_font_state();
  int32_t letters = 0;
  for (const uint8_t code : dialogue_word_pool) {
    if (code == 0 || code == ' ') continue;
    ++letters;
    EXPECT_NE(find_glyph(font_small, code), nullptr) << "code " << int{code};
  }
  EXPECT_GT(letters, 300);
}

// A new game keeps the world file's flags for its hero: with weapons drawn,
// a new player's first right click on the elder would be an attack.
TEST_F(SampleQuest, ANewHerosFirstRightClickOnTheElderTalks) {
  const int32_t elder = holder(ROLE_ELDER);
  selection.fill(kNoCharacter);
  selection[0] = hero;
  hovered_character = &characters[elder];
  serve_right_click(HOT_MAP);
  hovered_character = nullptr;
  EXPECT_EQ(interlocutor, elder);
  EXPECT_EQ(open_panel, PANEL_DIALOGUE);
  EXPECT_EQ(the_hero().target, 0) << "no attack ordered";
  EXPECT_EQ(groups[village().group].mode, 0) << "the village stays calm";
}

TEST(SampleQuestWorld, EveryPeoplesHeroSetsOutWithWeaponsSheathed) {
  test::ScratchDir dir;
  write_sample_world(dir.path());
  for (uint8_t people = 0; people < 3; ++people) {
    apply_world_file(dir.read(world_file_name(people)));
    EXPECT_EQ(characters[groups[0].first_member].flags & ARMED, 0) << "people " << int{people};
  }
}

TEST(SampleQuestWorld, EveryPeoplesFirstVillageHasItsTalkers) {
  test::ScratchDir dir;
  write_sample_world(dir.path());
  for (int32_t people = 0; people < 3; ++people) {
    SCOPED_TRACE(people);
    apply_world_file(dir.read(world_file_name(static_cast<uint8_t>(people))));
    std::vector<int32_t> talkers;
    for (const CharacterRecord& c : characters)
      if (c.dialogue != kNoDialogue && groups[c.group].map == first_map(people)) talkers.push_back(c.dialogue);
    EXPECT_EQ(talkers, (std::vector<int32_t>{kElderDialogue, kMerchantDialogue, kHealerDialogue, kWorkerDialogue,
                                             kWorkerDialogue}));
  }
}

}  // namespace
}  // namespace orveld
