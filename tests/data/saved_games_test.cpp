// Loading a save file written by the fixture kit from tables built here: the
// tables come back as written, the party stands where the save put it, and a
// save that names what is not there is refused before anything changes.

#include "data/saved_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "common/record_tables.h"
#include "data/save_slot_names.h"
#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "fixtures/new_game_data_set.h"
#include "fixtures/records.h"
#include "fixtures/save_file_writer.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "fuzz_seeds/fuzz_seeds.h"
#include "patched_image.h"
#include "platform/files.h"
#include "services/options.h"
#include "services/shutdown_request.h"
#include "shell/new_game_fixture.h"
#include "world/cell_grid.h"
#include "world/geometry.h"
#include "world/map_exits.h"
#include "world/missiles.h"
#include "world/party.h"
#include "world/selection.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using fixtures::SaveImage;

constexpr uint8_t kPeople = 1;
constexpr uint8_t kMap = fixtures::first_map_of(kPeople);
constexpr int32_t kSlot = 5;
constexpr Cell kHeroCell{120, 60}, kFriendCell{121, 61}, kPileCell{130, 70};

// What the load derives rather than reads: the places and sizes the figures
// are drawn at come from their sprites, and the wolf waits for the sprite
// set the load queued.
void take_load_results(SaveImage& save) {
  save.characters[40].flags |= GRAPHICS_PENDING;
  for (int32_t i = 0; i < kCharacterCount; ++i) {
    CharacterRecord& c = save.characters[i];
    c.draw_x = characters[i].draw_x;
    c.draw_y = characters[i].draw_y;
    c.draw_width = characters[i].draw_width;
    c.draw_height = characters[i].draw_height;
  }
}

template <typename R, size_t N>
std::vector<uint8_t> image_of(const std::array<R, N>& table) {
  std::vector<uint8_t> bytes;
  ByteWriter out(bytes);
  write_table(out, table);
  return bytes;
}

class SavedGames : public test::NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    ASSERT_TRUE(start());
    // A game after some play: the hero with a companion, a wolf pack on the
    // map, a pile the hero dropped, items that changed hands, flags set.
    auto world = fixtures::make_minimal_world(kPeople, kMap, fixtures::kNewGameEntryRow,
                                              fixtures::kNewGameEntryCol);
    save = fixtures::make_save_image(*world);
    save->day_night = 0;
    save->night_lights = 1;
    save->world_step_counter = 4321;
    save->hero = 0;
    save->characters[0].row = kHeroCell.row;
    save->characters[0].col = kHeroCell.col;
    save->characters[1] = fixtures::make_character(
        {.kind = CLASS_BRAVE, .people = kPeople, .group = 0, .row = kFriendCell.row, .col = kFriendCell.col});
    save->groups[0].member_count = 2;
    save->groups[3] = {};
    save->groups[3].kind = CREATURE_GROUP | 'D';
    save->groups[3].map = kMap;
    save->groups[3].first_member = 40;
    save->groups[3].member_count = 1;
    save->groups[3].mode = 3;
    save->characters[40] = fixtures::make_character(
        {.kind = static_cast<uint8_t>(CREATURE | 'D'), .people = 3, .group = 3, .row = 10, .col = 12});
    save->items[7] = fixtures::item_of(1, 2);
    save->characters[0].backpack[0] = 7;
    save->ground_piles[0] = fixtures::stored_pile(kMap, kPileCell.row, kPileCell.col, 0);
    save->ground_piles[0].stored_index = kPileMadeThisVisit;
    save->pile_count = 1;
    save->stored_piles[3] = fixtures::stored_pile(kMap + 1, 5, 5, 0);
    save->quest_flags[17].state = 1;
    save->quest_flags[17].journal_text = 12;
    save->villages[2].map = 30;
    save->visited_maps[kMap - 1] = 1;
    save->visited_maps[41] = 1;
    save->missile_count = 1;
  }
  void write_save(const std::vector<uint8_t>& bytes, int32_t slot = kSlot) {
    dir.write(save_file_name(slot), bytes);
    save_slot = slot;
  }
  // The save file `bytes` is refused for `fault`, and the game in progress
  // stays whole with no shutdown asked for.
  void expect_refused(const std::vector<uint8_t>& bytes, SaveFault fault) {
    write_save(bytes);
    const std::vector<uint8_t> before = write_save_image();
    const int32_t map_before = current_map, hero_before = hero;
    EXPECT_EQ(load_game(), 0);
    EXPECT_EQ(save_refused, fault);
    EXPECT_TRUE(write_save_image() == before) << "a table of the game changed";
    EXPECT_EQ(current_map, map_before);
    EXPECT_EQ(hero, hero_before);
    EXPECT_EQ(quit_requested, 0);
  }
  std::unique_ptr<SaveImage> save;
};

TEST_F(SavedGames, ASaveWrittenByTheKitLoadsWithEveryTableAsWritten) {
  option_shadows = 0;
  option_day_night = 1;
  open_panel = PANEL_JOURNAL;
  selected_character = 5;
  selection = {3, 4, 5, kNoCharacter};
  write_save(fixtures::write_save_file(*save));
  ASSERT_EQ(load_game(), 1);

  EXPECT_EQ(image_of(items), image_of(save->items));
  EXPECT_EQ(image_of(groups), image_of(save->groups));
  EXPECT_EQ(image_of(stored_piles), image_of(save->stored_piles));
  EXPECT_EQ(image_of(ground_piles), image_of(save->ground_piles));
  EXPECT_EQ(image_of(villages), image_of(save->villages));
  EXPECT_EQ(image_of(quest_flags), image_of(save->quest_flags));
  EXPECT_EQ(image_of(missiles), image_of(save->missiles));
  EXPECT_EQ(visited_maps, save->visited_maps);
  take_load_results(*save);
  EXPECT_EQ(image_of(characters), image_of(save->characters));
  EXPECT_EQ(world_step_counter, 4321);
  EXPECT_EQ(pile_count, 1);
  EXPECT_EQ(missile_count, 0) << "arrows in flight do not outlast a map load";

  // The light settings come from the save, the others stay.
  EXPECT_EQ(option_day_night, 0);
  EXPECT_EQ(option_night_lights, 1);
  EXPECT_EQ(option_shadows, 0);
  // The party where the save put it, not placed again; the pack kept its mode.
  EXPECT_EQ(current_map, kMap);
  EXPECT_EQ(party_group, 0);
  EXPECT_EQ(cell_occupant(kHeroCell), 1);
  EXPECT_EQ(cell_occupant(kFriendCell), 2);
  EXPECT_EQ(cell_occupant({10, 12}), 41);
  EXPECT_EQ(groups[3].mode, 3);
  EXPECT_NE(cell_word(kPileCell) & CELL_PILE, 0);
  // The interface starts afresh: the hero alone selected, no panel.
  EXPECT_EQ(selection[0], hero);
  for (int32_t i = 1; i < kSelectionSize; ++i) EXPECT_EQ(selection[i], kNoCharacter);
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(selected_character, 0);
}

// A save that names what is not there loads nothing: the game in progress
// stays whole and no shutdown is asked for.
TEST_F(SavedGames, ASaveThatNamesWhatIsNotThereIsRefusedWithTheGameUntouched) {
  struct Case {
    const char* what;
    void (*damage)(SaveImage&);
    SaveFault fault;
  };
  const Case cases[] = {
      {"a hero past the table", [](SaveImage& s) { s.hero = kCharacterCount; }, SAVE_BAD_HERO},
      {"a negative hero", [](SaveImage& s) { s.hero = -1; }, SAVE_BAD_HERO},
      {"a hero of no people", [](SaveImage& s) { s.characters[0].body_set = 3; }, SAVE_BAD_HERO},
      {"too many arrows", [](SaveImage& s) { s.missile_count = kMissileCapacity + 1; }, SAVE_BAD_COUNT},
      {"too many piles", [](SaveImage& s) { s.pile_count = kGroundPileCount + 1; }, SAVE_BAD_COUNT},
      {"a negative pile count", [](SaveImage& s) { s.pile_count = -1; }, SAVE_BAD_COUNT},
      {"a group past the table", [](SaveImage& s) { s.characters[0].group = kGroupCount; }, SAVE_BAD_PARTY},
      {"an unused party group", [](SaveImage& s) { s.groups[0].kind = GROUP_UNUSED; }, SAVE_BAD_PARTY},
      {"a party past the characters",
       [](SaveImage& s) {
         s.hero = kCharacterCount - 1;
         s.characters[kCharacterCount - 1] = s.characters[0];
       },
       SAVE_BAD_PARTY},
      {"map 0", [](SaveImage& s) { s.groups[0].map = 0; }, SAVE_BAD_MAP},
      {"map 57", [](SaveImage& s) { s.groups[0].map = 57; }, SAVE_BAD_MAP},
      {"a pile off the grid", [](SaveImage& s) { s.ground_piles[0].row = kGridRows; }, SAVE_BAD_PILE},
      {"a party member off the grid", [](SaveImage& s) { s.characters[1].row = 400; }, SAVE_BAD_PARTY},
      {"a party not led by the hero", [](SaveImage& s) { s.hero = 1; }, SAVE_BAD_PARTY},
      {"members from a negative index", [](SaveImage& s) { s.groups[3].first_member = -3; }, SAVE_BAD_INDEX},
      {"members past the characters",
       [](SaveImage& s) {
         s.groups[3].first_member = kCharacterCount - 1;
         s.groups[3].member_count = 2;
       },
       SAVE_BAD_INDEX},
      {"a member of another group", [](SaveImage& s) { s.characters[40].group = 0; }, SAVE_BAD_INDEX},
      {"a group in use on no map", [](SaveImage& s) { s.groups[3].map = 0; }, SAVE_BAD_INDEX},
      {"a carried item past the table", [](SaveImage& s) { s.characters[0].backpack[1] = kItemCount; },
       SAVE_BAD_INDEX},
      {"a quiver past the table", [](SaveImage& s) { s.characters[40].quiver = 0xFFFF; }, SAVE_BAD_INDEX},
      {"a target past the characters", [](SaveImage& s) { s.characters[40].target = kCharacterCount + 1; },
       SAVE_BAD_INDEX},
      {"a target past the map objects",
       [](SaveImage& s) { s.characters[40].target = -(kMapObjectsInUse + 1); }, SAVE_BAD_INDEX},
      {"a pile of a stored record not in use", [](SaveImage& s) { s.ground_piles[0].stored_index = 1; },
       SAVE_BAD_INDEX},
      {"a pile's item past the table", [](SaveImage& s) { s.ground_piles[0].items[0] = kItemCount; },
       SAVE_BAD_INDEX},
      {"a stored pile's item past the table", [](SaveImage& s) { s.stored_piles[3].items[0] = 9000; },
       SAVE_BAD_INDEX},
      {"a village group past the table", [](SaveImage& s) { s.villages[2].group = kGroupCount; },
       SAVE_BAD_INDEX},
      {"a role holder past the characters",
       [](SaveImage& s) { s.villages[2].roles[ROLE_SMITH].holder = kCharacterCount; }, SAVE_BAD_INDEX},
      {"a shop's item past the table", [](SaveImage& s) { s.villages[2].merchant_stock[5] = 0xFFFF; },
       SAVE_BAD_INDEX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto damaged = std::make_unique<SaveImage>(*save);
    c.damage(*damaged);
    expect_refused(fixtures::write_save_file(*damaged), c.fault);
  }
}

// Every save the game writes has the one size. A file of another size,
// cut short or grown, is refused rather than read as far as it goes over
// the fresh world file, which would mix the start of a new world into the
// saved one; the game in progress stays as it was.
TEST_F(SavedGames, ASaveOfAnotherSizeIsRefusedWithTheGameUntouched) {
  const std::vector<uint8_t> whole = fixtures::write_save_file(*save);
  ASSERT_EQ(whole.size(), kSaveFileSize);
  write_save(whole);
  ASSERT_EQ(load_game(), 1) << "a game in progress, the save's own";
  struct Case {
    const char* what;
    size_t size;
    uint8_t added;  // the bytes past the layout
  };
  const Case cases[] = {
      {"empty", 0, 0},
      {"cut inside its head", 10, 0},
      {"cut inside the characters", kSaveCharactersOffset + 1000, 0},
      {"cut inside the villages", kSaveVillagesOffset + 600, 0},
      {"one byte short", kSaveFileSize - 1, 0},
      {"one byte long", kSaveFileSize + 1, 0},
      {"junk appended", kSaveFileSize + 4096, 0xA5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = whole;
    bytes.resize(c.size, c.added);
    expect_refused(bytes, SAVE_BAD_SIZE);
  }
  write_save(whole);
  EXPECT_EQ(load_game(), 1) << "the whole file still loads";
}

// What is odd but names nothing past its table loads: another program's
// save may hold it, and the game copes with each.
TEST_F(SavedGames, ASaveThatIsOddButSafeLoads) {
  struct Case {
    const char* what;
    void (*change)(SaveImage&);
  };
  const Case cases[] = {
      {"an item held twice", [](SaveImage& s) { s.characters[1].backpack[0] = 7; }},
      {"a target past the map's objects", [](SaveImage& s) { s.characters[40].target = -500; }},
      {"the victory pile's stored record", [](SaveImage& s) { s.ground_piles[0].stored_index = kVictoryPile; }},
      {"a pile made before another", [](SaveImage& s) { s.ground_piles[0].stored_index = -7; }},
      {"numbers after a pile's last item", [](SaveImage& s) { s.ground_piles[0].items[5] = 0xFFFF; }},
      {"a free stored pile's leftovers", [](SaveImage& s) { s.stored_piles[4].items[0] = 0xFFFF; }},
      {"a healer's brewing quota", [](SaveImage& s) { s.villages[2].healer_slots[0] = 0xFFFF; }},
      {"an unused group's members", [](SaveImage& s) { s.groups[9].first_member = -40; }},
      {"a vacant post", [](SaveImage& s) { s.villages[2].roles[ROLE_SMITH].holder = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto odd = std::make_unique<SaveImage>(*save);
    c.change(*odd);
    write_save(fixtures::write_save_file(*odd));
    EXPECT_EQ(load_game(), 1);
    EXPECT_EQ(save_refused, SAVE_USABLE);
  }
}

// A saved pixel position, and a shown pile's drawn position, may be
// anything: far past the map they are brought within reach as the save is
// read, before the figures, the view and the piles are placed by them.
TEST_F(SavedGames, PositionsFarPastTheMapAreBroughtWithinReach) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  save->characters[0].pixel_x = kMax;
  save->characters[0].pixel_y = kMin;
  save->characters[1].pixel_x = kMin;
  save->characters[1].pixel_y = kMax;
  save->characters[40].pixel_x = -kPixelReach;  // the reach's ends stay
  save->characters[40].pixel_y = kPixelReach;
  save->ground_piles[0].draw_x = kMin;
  save->ground_piles[0].draw_y = kMax;
  write_save(fixtures::write_save_file(*save));
  ASSERT_EQ(load_game(), 1);

  struct Kept {
    int32_t x, y;
  };
  const Kept hero_at{characters[0].pixel_x, characters[0].pixel_y};
  const Kept friend_at{characters[1].pixel_x, characters[1].pixel_y};
  const Kept wolf_at{characters[40].pixel_x, characters[40].pixel_y};
  const Kept pile_at{ground_piles[0].draw_x, ground_piles[0].draw_y};
  EXPECT_EQ(hero_at.x, kPixelReach);
  EXPECT_EQ(hero_at.y, -kPixelReach);
  EXPECT_EQ(friend_at.x, -kPixelReach);
  EXPECT_EQ(friend_at.y, kPixelReach);
  EXPECT_EQ(wolf_at.x, -kPixelReach);
  EXPECT_EQ(wolf_at.y, kPixelReach);
  EXPECT_EQ(pile_at.x, -kPixelReach);
  EXPECT_EQ(pile_at.y, kPixelReach);
}

TEST_F(SavedGames, AnEmptySlotLoadsNothingButTheInterfaceIsReset) {
  const std::vector<uint8_t> before = write_save_image();
  open_panel = PANEL_CHARACTER;
  strip_character = 3;
  save_slot = 7;
  EXPECT_EQ(load_game(), 0);
  EXPECT_EQ(save_refused, SAVE_USABLE);
  EXPECT_TRUE(write_save_image() == before);
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(strip_character, 0);
}

// The world file and the map are read before anything is overwritten: a
// missing one stops the program, as at a new game, with the game untouched.
TEST_F(SavedGames, AMissingWorldOrMapAsksForTheShutdownBeforeAnythingChanges) {
  for (const char* missing : {"GAME.1", "ORVELD.4"}) {
    SCOPED_TRACE(missing);
    reset_shutdown_request();
    const std::vector<uint8_t> kept = dir.read(missing);
    std::filesystem::remove(dir.path() / missing);
    write_save(fixtures::write_save_file(*save));
    const std::vector<uint8_t> before = write_save_image();
    EXPECT_EQ(load_game(), 0);
    EXPECT_EQ(quit_requested, 1);
    EXPECT_TRUE(write_save_image() == before);
    dir.write(missing, kept);
  }
}

// A write that stops part-way (a full disc) leaves the slot's previous save
// and the slot names as they were, and no stray file beside them.
TEST_F(SavedGames, ASaveCutShortLeavesThePreviousSaveLoadable) {
  write_save(fixtures::write_save_file(*save));
  ASSERT_EQ(load_game(), 1);
  save_slot_names[kSlot][0] = 'A';
  ASSERT_EQ(save_game(), SAVE_WRITTEN);
  const std::vector<uint8_t> previous = dir.read(save_file_name(kSlot));
  const std::vector<uint8_t> names = dir.read(kSaveSlotNamesFileName);
  ASSERT_EQ(previous.size(), kSaveFileSize);
  ASSERT_EQ(names.size(), 500u);

  world_step_counter += 100;
  save_slot_names[kSlot][0] = 'B';
  for (const int64_t written : {int64_t{0}, int64_t{kSaveFileSize / 2}}) {
    SCOPED_TRACE(written);
    platform::limit_file_writes(written);
    EXPECT_EQ(save_game(), SAVE_NOT_WRITTEN);
    platform::limit_file_writes(-1);
    EXPECT_TRUE(dir.read(save_file_name(kSlot)) == previous);
    EXPECT_TRUE(dir.read(kSaveSlotNamesFileName) == names);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / (save_file_name(kSlot) + ".NEW")));
  }
  world_step_counter = 0;
  ASSERT_EQ(load_game(), 1);
  EXPECT_EQ(world_step_counter, 4321);

  // The save written whole, the names cut short: the names file keeps the
  // names it had.
  platform::limit_file_writes(static_cast<int64_t>(kSaveFileSize) + 250);
  EXPECT_EQ(save_game(), SAVE_NAMES_NOT_WRITTEN);
  platform::limit_file_writes(-1);
  EXPECT_TRUE(dir.read(save_file_name(kSlot)) == write_save_image());
  EXPECT_TRUE(dir.read(kSaveSlotNamesFileName) == names);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ORVELD.SAV.NEW"));
}

// A save killed part-way leaves its temporary file behind; the next save,
// of whatever slot, clears every one of them.
TEST_F(SavedGames, TheNextSaveRemovesWhatAKilledSaveLeftBehind) {
  const std::vector<std::string> leftovers = {save_file_name(3) + ".NEW", save_file_name(kSlot) + ".NEW",
                                              std::string(kSaveSlotNamesFileName) + ".NEW"};
  for (const std::string& name : leftovers) dir.write(name, std::vector<uint8_t>(100, 7));
  save_slot = kSlot;
  ASSERT_EQ(save_game(), SAVE_WRITTEN);
  for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
  EXPECT_EQ(dir.read(save_file_name(kSlot)).size(), kSaveFileSize);
}

// The fuzz target's seeds start from a save that loads whole, so that the
// fuzzer reaches every step of the load.
TEST_F(SavedGames, TheFuzzTargetsBaseSaveLoads) {
  write_save(fuzz::save_file_base());
  EXPECT_EQ(load_game(), 1);
  EXPECT_EQ(world_step_counter, 777);
  EXPECT_EQ(cell_occupant({120, 60}), 1);
}

// Every seed of the save target is of the save's size, so that it reaches
// past the size check: between them they reach every check behind it, and
// the load.
TEST_F(SavedGames, TheFuzzTargetsSeedsReachEveryCheckBehindTheSize) {
  const std::vector<uint8_t> base = fuzz::save_file_base();
  const auto seeds = fuzz::fuzz_seeds();
  std::set<SaveFault> reached;
  for (const std::vector<uint8_t>& seed : seeds.at("save_file")) {
    ByteReader in(seed.data(), seed.size());
    write_save(fuzz::patched_image(base, in));
    load_game();
    reached.insert(save_refused);
  }
  const std::set<SaveFault> every_later_check = {SAVE_USABLE,  SAVE_BAD_HERO, SAVE_BAD_COUNT, SAVE_BAD_PARTY,
                                                 SAVE_BAD_MAP, SAVE_BAD_PILE, SAVE_BAD_INDEX};
  EXPECT_EQ(reached, every_later_check);
}

TEST_F(SavedGames, TheFileHoldsTheBlocksWhereTheLoaderLooksForThem) {
  write_save(fixtures::write_save_file(*save));
  ASSERT_EQ(load_game(), 1);
  const std::vector<uint8_t> image = write_save_image();
  ASSERT_EQ(image.size(), kSaveFileSize);
  save->missile_count = 0;  // the map load ended the arrow's flight
  take_load_results(*save);
  EXPECT_TRUE(image == fixtures::write_save_file(*save));
  // The saved hero's record starts at 186,696 + 256 x its index.
  std::vector<uint8_t> hero_record;
  ByteWriter out(hero_record);
  write_record(out, characters[hero]);
  EXPECT_TRUE(std::equal(hero_record.begin(), hero_record.end(), image.begin() + 186'696 + 256 * hero));
}

}  // namespace
}  // namespace orveld
