/*
 * Checks load_world_files, which reads a world file GAME.<n> and the quest file QUEST_R.RES from
 * the test directory into the game's global tables. It returns 1 when both files are read, and 0
 * with a shutdown message when one is missing. Each test builds a byte image with the fixture kit,
 * writes it through the fixture's helpers, calls the loader and then inspects the globals. Two
 * tests pin the kit's block offsets as literal numbers, so a writer and loader that agree on a
 * wrong layout still fail. The rest check what the loader fixes up while reading (pile and exit
 * counts, party size, village flags, pixel positions) and what survives a missing or short file.
 */
#include "data/world_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "common/byte_io.h"
#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "fixtures/quest_file_writer.h"
#include "fixtures/records.h"
#include "fixtures/world_file_writer.h"
#include "data/shutdown_capture.h"
#include "world/character_values.h"
#include "world/geometry.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// The helpers write kit images under the file names the loader opens: GAME.<n>, by default GAME.1,
// and QUEST_R.RES.
class WorldFiles : public test::ShutdownCaptureTest {
 protected:
  void SetUp() override {
    ShutdownCaptureTest::SetUp();
    // body_set picks which GAME.<n> is read (the people test loads GAME.2 for body_set 2), so 1
    // here matches write_world's default name.
    hero_copy.body_set = 1;
  }
  void write_world(const fixtures::WorldImage& world, const std::string& name = "GAME.1") {
    dir.write(name, fixtures::write_world_file(world));
  }
  void write_quest(const fixtures::QuestImage& quest) {
    dir.write("QUEST_R.RES", fixtures::write_quest_file(quest));
  }
  // An empty quest image, for tests that only need the quest file to be present so that the load
  // succeeds.
  void write_empty_quest() { write_quest(*fixtures::make_quest_image()); }
};

/// The little-endian 16-bit value at a file offset.
uint16_t u16_at(const std::vector<uint8_t>& bytes, size_t offset) {
  ByteReader in(bytes);
  in.seek(offset);
  return in.u16();
}

TEST_F(WorldFiles, KitWritesEveryBlockAtItsOffsetAndTheLoaderFillsTheRightTable) {
  // Values go into the first and last records of blocks, so a wrong record size or block start
  // shows up at either end.
  auto world = fixtures::make_minimal_world(1, 4, 100, 50);
  world->items[1].kind = 0x11;
  world->items[8191].poison = 0x1234;
  world->groups[199].growth_timer = 0x2222;
  world->stored_piles[0].map = 3;
  world->stored_piles[499].gold = 0x3333;
  world->exit_zones[0].target_map = 5;
  world->exit_zones[249].col_max = 0x4444;
  world->characters[1999].smithing_skill = 0x5555;
  world->villages[0].treasury = 0x6666;
  world->villages[19].smith_job = 0x77;
  const auto bytes = fixtures::write_world_file(*world);

  // The offsets of the file layout, written out as literal numbers.
  ASSERT_EQ(bytes.size(), 709'822u);
  // Block starts follow from record counts and sizes: 8192 items of 16 bytes end at 131072, 200
  // groups of 32 at 137472, 500 piles of 64 at 169472, 250 exit zones of 17 at 173722, and 2000
  // characters of 256 at 685722. The 20 villages fill the remaining 24100 bytes, 1205 each, so the
  // last village's last byte is 709821.
  EXPECT_EQ(bytes[16 + 3], 0x11);
  EXPECT_EQ(u16_at(bytes, 8191 * 16 + 12), 0x1234);
  EXPECT_EQ(u16_at(bytes, 131'072 + 199 * 32 + 6), 0x2222);
  EXPECT_EQ(u16_at(bytes, 137'472 + 18), 3);
  EXPECT_EQ(u16_at(bytes, 137'472 + 499 * 64 + 16), 0x3333);
  EXPECT_EQ(bytes[169'472 + 4], 5);
  EXPECT_EQ(u16_at(bytes, 169'472 + 249 * 17 + 15), 0x4444);
  EXPECT_EQ(u16_at(bytes, 173'722 + 1999 * 256 + 76), 0x5555);
  EXPECT_EQ(u16_at(bytes, 685'722 + 16), 0x6666);
  EXPECT_EQ(bytes[709'821], 0x77);

  dir.write("GAME.1", bytes);
  write_empty_quest();
  // The same bytes now go through the loader, and each value must land in the table and record
  // that its offset above names.
  ASSERT_EQ(load_world_files(), 1);
  EXPECT_EQ(quit_requested, 0);
  EXPECT_EQ(items[1].kind, 0x11);
  EXPECT_EQ(items[8191].poison, 0x1234);
  EXPECT_EQ(groups[199].growth_timer, 0x2222);
  EXPECT_EQ(stored_piles[499].gold, 0x3333);
  EXPECT_EQ(exit_zones[249].col_max, 0x4444);
  EXPECT_EQ(characters[1999].smithing_skill, 0x5555);
  EXPECT_EQ(+villages[0].treasury, 0x6666);
  EXPECT_EQ(villages[19].smith_job, 0x77);
  EXPECT_EQ(items[2].item_class, ITEM_FREE) << "free records read as free";
}

TEST_F(WorldFiles, ThePeopleOfTheHeroCopyChooseTheFile) {
  // The three files differ only in character 7's money, 100 plus the file's number, so the value
  // read shows which file was chosen: 102 means GAME.2.
  for (uint8_t people : {0, 1, 2}) {
    auto world = fixtures::make_world_image();
    world->characters[7].money = 100 + people;
    write_world(*world, "GAME." + std::to_string(people));
  }
  write_empty_quest();
  hero_copy.body_set = 2;
  ASSERT_EQ(load_world_files(), 1);
  EXPECT_EQ(characters[7].money, 102);
}

TEST_F(WorldFiles, StoredPilesCountUpToTheFirstFreeRecordAndGetTheirPictures) {
  auto world = fixtures::make_world_image();
  world->items[40] = fixtures::item_of(ITEM_ARROWS, 30);
  for (int i = 0; i < 20; ++i) {
    world->stored_piles[i] = fixtures::stored_pile(2, 10, static_cast<uint16_t>(i), 40);
    world->stored_piles[i].picture = 999;
  }
  // Pile 10 is the first with map 0, so only piles 0 to 9 are counted and get a new picture in
  // place of the file's 999; pile 11, past the count, keeps it.
  world->stored_piles[10].map = 0;
  write_world(*world);
  write_empty_quest();
  ASSERT_EQ(load_world_files(), 1);

  EXPECT_EQ(stored_pile_count, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(stored_piles[i].picture, 153) << "arrows, item 40";
  EXPECT_EQ(stored_piles[11].picture, 999) << "records after the first free one are not used";
}

TEST_F(WorldFiles, EveryStoredPileInUseCountsAll500) {
  auto world = fixtures::make_world_image();
  // With no pile of map 0, the count stops at the table's end instead: 500.
  for (auto& pile : world->stored_piles) pile.map = 1;
  write_world(*world);
  write_empty_quest();
  ASSERT_EQ(load_world_files(), 1);
  EXPECT_EQ(stored_pile_count, 500);
}

TEST_F(WorldFiles, ExitZonesCountUpToTheFirstUnusedRecord) {
  auto world = fixtures::make_world_image();
  for (int i = 0; i < 10; ++i) world->exit_zones[i] = fixtures::exit_zone(4, 9, 0, 0, 2, 2, 5, 5);
  // Zone 3's target map 0 ends the count there, so zones 4 to 9 are not counted although they are
  // filled: 3.
  world->exit_zones[3].target_map = 0;
  write_world(*world);
  write_empty_quest();
  ASSERT_EQ(load_world_files(), 1);
  EXPECT_EQ(exit_zone_count, 3);
}

TEST_F(WorldFiles, ThePartyIsCutToTheHerosCharismaRank) {
  for (uint8_t members : {0, 1, 7, 12}) {
    auto world = fixtures::make_minimal_world(1, 4, 10, 10);
    world->groups[0].member_count = members;
    world->groups[0].target_size = 99;
    world->characters[0].charisma = 30;  // a brave of charisma 30 has rank 4
    write_world(*world);
    write_empty_quest();
    ASSERT_EQ(load_world_files(), 1);

    // target_size 99 from the file is replaced by the rank, and the members are cut to it, so 0,
    // 1, 7 and 12 members give 0, 1, 4 and 4.
    const int32_t rank = compute_charisma_rank(characters[hero]);
    EXPECT_EQ(groups[party_group].target_size, rank);
    EXPECT_EQ(groups[party_group].member_count, std::min<int32_t>(members, rank)) << int(members);
  }
}

TEST_F(WorldFiles, VillagesInUseStartIndependentAndForeignWhenOfAnotherPeople) {
  struct Case {
    uint8_t map, joint_buildings, group, file_flags, flags;
  };
  // The hero (character 0) is of people 1; group 3 is of people 1, group 4 of people 2.
  const Case cases[] = {
      {0, 2, 4, 0xA5, 0xA5},  // not in use: flags kept from the file
      {5, 0, 4, 0x81, 0x10},  // no joint buildings: never foreign
      {6, 2, 3, 0x00, 0x10},  // same people
      {7, 2, 4, 0x00, 0x14},  // another people
      {8, 1, 250, 0x00, 0x10},  // a group byte past the table is ignored
  };
  // The village's group byte is matched against these two village groups, of people 1 and 2, to
  // compare with the hero's people.
  auto world = fixtures::make_minimal_world(1, 4, 10, 10);
  world->groups[3].kind = VILLAGE_GROUP | 1;
  world->groups[4].kind = VILLAGE_GROUP | 2;
  // Each case fills the village of its own index. A village in use (map nonzero) drops its file
  // flags and ends with 0x10, and 0x04 is added only when it has joint buildings and a group of
  // another people. Group byte 250 lies past the group table and adds nothing.
  for (size_t i = 0; i < std::size(cases); ++i) {
    VillageRecord& v = world->villages[i];
    v.map = cases[i].map;
    v.joint_buildings = cases[i].joint_buildings;
    v.group = cases[i].group;
    v.flags = cases[i].file_flags;
  }
  write_world(*world);
  write_empty_quest();
  ASSERT_EQ(load_world_files(), 1);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(villages[i].flags, cases[i].flags) << "village " << i;
}

TEST_F(WorldFiles, MissingWorldFileChangesNoTable) {
  characters[3].money = 42;
  items[5].kind = 9;
  // Set so that the reset to kNoCharacter is seen, even though no file is read.
  last_decided = 17;
  write_empty_quest();
  EXPECT_EQ(load_world_files(), 0);
  expect_shutdown("File with game resources not found");
  EXPECT_EQ(characters[3].money, 42);
  EXPECT_EQ(items[5].kind, 9);
  EXPECT_EQ(last_decided, kNoCharacter) << "the decision order starts afresh first";
}

// A trade left open in the old world ends with everything given back before
// the world is read, and nothing of it remains. The world file is missing,
// so that the old world stays and shows the cancel: the offer, taken from
// the backpack when the trade passed to this member, is back in it.
TEST_F(WorldFiles, AnOpenExchangeIsCancelledAndForgotten) {
  selected_character = 1;
  characters[0].backpack[0] = 7;
  open_panel = PANEL_TRADE;
  interlocutor = 3;
  // An open trade with a person, with items in lists 0, 1 and 3 and money offered; the loader
  // cancels it before it looks for the world file.
  exchange_partner = kExchangePerson;
  trade_lists[0][0] = 7;
  trade_lists[1][0] = 6;
  trade_lists[3][0] = 8;
  hero_offer_money = 20;
  write_empty_quest();
  EXPECT_EQ(load_world_files(), 0);
  EXPECT_EQ(characters[0].backpack[0], 6);
  EXPECT_EQ(characters[0].backpack[1], 7);
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(interlocutor, kNoCharacter);
  EXPECT_EQ(exchange_partner, 0);
  EXPECT_EQ(hero_offer_money, 0);
  EXPECT_EQ(trade_lists[1][0], 0);
  EXPECT_EQ(trade_lists[3][0], 0);
}

TEST_F(WorldFiles, MissingQuestFileLeavesTheNewWorldInPlace) {
  auto world = fixtures::make_world_image();
  world->characters[3].money = 42;
  write_world(*world);
  dialogue_roots[0] = 77;
  // The world file is read before the quest file is found missing, so the new world's values stand
  // while the quest tables keep their old contents.
  EXPECT_EQ(load_world_files(), 0);
  expect_shutdown("File QUEST.RES not found");
  EXPECT_EQ(characters[3].money, 42);
  EXPECT_EQ(dialogue_roots[0], 77);
}

TEST_F(WorldFiles, AShortWorldFileLeavesWhatItDoesNotReach) {
  auto world = fixtures::make_world_image();
  world->groups[1].first_member = 0x0102;
  world->groups[1].reinforcement_credit = -5;
  world->groups[1].growth_timer = 0x0304;
  auto bytes = fixtures::write_world_file(*world);
  bytes.resize(131'072 + 32 + 4);  // the items, group 0 and 4 bytes of group 1

  // These lie beyond the short file: group 1's growth timer at byte 6 of its record, group 2 and
  // the characters. Each must keep the value set here.
  groups[1].growth_timer = 0x7777;
  groups[2].map = 12;
  characters[5].money = 77;
  dir.write("GAME.1", bytes);
  write_empty_quest();
  // The loader still reports success for a file that ends early.
  ASSERT_EQ(load_world_files(), 1);
  EXPECT_EQ(items[1].item_class, ITEM_FREE);
  EXPECT_EQ(groups[1].first_member, 0x0102);
  // The four kept bytes of group 1 hold first_member and the file's two bytes of
  // reinforcement_credit, so -5 arrives as 0xFFFB; only those low 16 bits are compared.
  EXPECT_EQ(groups[1].reinforcement_credit & 0xFFFF, 0xFFFB) << "low half from the file";
  EXPECT_EQ(groups[1].growth_timer, 0x7777);
  EXPECT_EQ(groups[2].map, 12);
  EXPECT_EQ(characters[5].money, 77);
}

// A character's pixel position in the file may be anything: far past the
// map, it is brought within reach as the table is read; within reach it
// stays as the file has it.
TEST_F(WorldFiles, PixelPositionsFarPastTheMapAreBroughtWithinReach) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  struct Case {
    int32_t x, y, kept_x, kept_y;
  };
  // Each end of the int32 range lands on the nearer end of plus or minus kPixelReach; the reach's
  // own ends and an ordinary position pass unchanged.
  const Case cases[] = {
      {kMax, kMin, kPixelReach, -kPixelReach},
      {kMin, kMax, -kPixelReach, kPixelReach},
      {-kPixelReach, kPixelReach, -kPixelReach, kPixelReach},  // the reach's ends stay
      {2958, 1616, 2958, 1616},
  };
  auto world = fixtures::make_world_image();
  // Characters 100 to 103 carry the four cases, one each.
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i) {
    world->characters[100 + i].pixel_x = cases[i].x;
    world->characters[100 + i].pixel_y = cases[i].y;
  }
  write_world(*world);
  write_empty_quest();
  ASSERT_EQ(load_world_files(), 1);
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(cases)); ++i) {
    SCOPED_TRACE(testing::Message() << cases[i].x << "," << cases[i].y);
    const int32_t x = characters[100 + i].pixel_x, y = characters[100 + i].pixel_y;
    EXPECT_EQ(x, cases[i].kept_x);
    EXPECT_EQ(y, cases[i].kept_y);
  }
}

TEST_F(WorldFiles, KitWritesEveryQuestBlockAtItsOffsetAndTheLoaderFillsTheRightTable) {
  auto quest = fixtures::make_quest_image();
  quest->records[7999].entry_count = 0x1111;
  quest->roots[299] = 0x2222;
  quest->word_pool[63999] = 0x33;
  quest->condition_lists[5999] = 0x4444;
  quest->action_lists[0] = 0x5555;
  quest->text_word_lists[59999] = 0x6666;
  quest->flags[299].journal_text = 0x7777;
  const auto bytes = fixtures::write_quest_file(*quest);

  ASSERT_EQ(bytes.size(), 337'800u);
  // Blocks: 8000 dialogue records of 16 bytes end at 128000, 300 roots of 2 bytes at 128600, the
  // 64000-byte word pool at 192600, 6000 condition list words at 204600, 6000 action list words at
  // 216600, and 60000 text word list words at 336600. Then 300 flag records of 4 bytes end the
  // file at 337800.
  EXPECT_EQ(u16_at(bytes, 7999 * 16 + 14), 0x1111);
  EXPECT_EQ(u16_at(bytes, 128'000 + 299 * 2), 0x2222);
  EXPECT_EQ(bytes[128'600 + 63999], 0x33);
  EXPECT_EQ(u16_at(bytes, 192'600 + 5999 * 2), 0x4444);
  EXPECT_EQ(u16_at(bytes, 204'600), 0x5555);
  EXPECT_EQ(u16_at(bytes, 216'600 + 59999 * 2), 0x6666);
  EXPECT_EQ(u16_at(bytes, 336'600 + 299 * 4 + 2), 0x7777);

  // Any world image will do; the quest file is the one under test.
  write_world(*fixtures::make_world_image());
  dir.write("QUEST_R.RES", bytes);
  ASSERT_EQ(load_world_files(), 1);
  EXPECT_EQ(dialogue_records[7999].entry_count, 0x1111);
  EXPECT_EQ(dialogue_roots[299], 0x2222);
  EXPECT_EQ(dialogue_word_pool[63999], 0x33);
  EXPECT_EQ(condition_lists[5999], 0x4444);
  EXPECT_EQ(action_lists[0], 0x5555);
  EXPECT_EQ(text_word_lists[59999], 0x6666);
  EXPECT_EQ(quest_flags[299].journal_text, 0x7777);
  // Flag 0 was never set in the image and comes back as kNoJournalText.
  EXPECT_EQ(quest_flags[0].journal_text, kNoJournalText);
}

}  // namespace
}  // namespace orveld
