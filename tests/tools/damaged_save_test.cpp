// Damaged saves of the sample world: a save taken after some random play
// is copied a few dozen times, each copy with bytes of its records changed
// (the same bytes at every run). A copy that loads is played on; it must
// give a world whose indexes all lie within their tables, and the sanitizer
// build must find nothing wrong on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "common/record_tables.h"
#include "data/save_slot_names.h"
#include "data/saved_games.h"
#include "data/streaming.h"
#include "economy/economy_tables.h"
#include "fixtures/item_census.h"
#include "services/shutdown_request.h"
#include "shell/game_tick.h"
#include "shell/screen_states.h"
#include "soak/party_orders_dice.h"
#include "soak/soak_checks.h"
#include "soak/soak_run.h"
#include "test_support.h"
#include "world/missile_record.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr int32_t kCopies = 60;
constexpr int32_t kChangesPerCopy = 12;
constexpr int32_t kTicksPlayed = 300;
constexpr int32_t kDamagedSlot = 1;

// A block of the save and the size of its records.
struct Block {
  size_t offset;
  size_t record_size;
  int32_t records;
};

// The blocks whose records hold what the game follows; the head counts as
// one record.
constexpr Block kBlocks[] = {
    {0, kSaveQuestFlagsOffset, 1},
    {kSaveMissilesOffset, 32, kMissileCapacity},
    {kSaveGroundPilesOffset, 64, kGroundPileCount},
    {kSaveGroupsOffset, 32, kGroupCount},
    {kSaveStoredPilesOffset, 64, kStoredPileCount},
    {kSaveCharactersOffset, 256, kCharacterCount},
    {kSaveVillagesOffset, 1205, kVillageCount},
    {kSaveItemsOffset, 16, kItemCount},
};

// A record of the block that holds something (not all zero bytes), drawn by
// `draw`; the first record when none does.
size_t some_record(const std::vector<uint8_t>& save, const Block& block, std::mt19937& draw) {
  std::vector<size_t> held;
  for (int32_t r = 0; r < block.records; ++r) {
    const size_t at = block.offset + block.record_size * static_cast<size_t>(r);
    if (std::any_of(save.begin() + static_cast<std::ptrdiff_t>(at),
                    save.begin() + static_cast<std::ptrdiff_t>(at + block.record_size),
                    [](uint8_t b) { return b != 0; }))
      held.push_back(at);
  }
  return held.empty() ? block.offset : held[draw() % held.size()];
}

// Copy `copy` of the save: a few bytes of records in use changed, every
// block taking its turn first.
std::vector<uint8_t> damaged_copy(const std::vector<uint8_t>& save, int32_t copy) {
  std::mt19937 draw(static_cast<uint32_t>(1000 + copy));
  std::vector<uint8_t> damaged = save;
  for (int32_t n = 0; n < kChangesPerCopy; ++n) {
    // The head, whose every counter is checked already, now and then.
    const Block& block =
        kBlocks[n == 0 ? static_cast<size_t>(copy) % std::size(kBlocks) : 1 + draw() % (std::size(kBlocks) - 1)];
    const size_t at = some_record(save, block, draw) + draw() % block.record_size;
    constexpr uint8_t kValues[] = {0x00, 0xFF, 0x80, 0x7F, 0x01};
    const uint32_t pick = draw() % 8;
    damaged[at] = pick < 5 ? kValues[pick] : static_cast<uint8_t>(draw());
  }
  return damaged;
}

// The soak's checks of what the records name: the indexes, the grid and the
// items past the table (an item held twice is odd, not unsafe).
std::vector<std::string> index_faults() {
  std::vector<std::string> faults;
  soak::check_indexes(faults);
  soak::check_cell_grid(faults);
  std::vector<std::string> items;
  soak::check_items(items);
  for (const std::string& line : items)
    if (line.find("past the table") != std::string::npos) faults.push_back(line);
  return faults;
}

using DamagedSaves = test::GameTest;

TEST_F(DamagedSaves, LoadIntoAWorldWhoseIndexesHoldOrAreRefused) {
  std::vector<uint8_t> save;
  const soak::SoakResult played = soak::run_soak(
      {.steps = 400, .seed = 11, .check_every = 400, .draw_frames = false}, dir.path(), [&] {
        save_slot = 0;
        ASSERT_EQ(save_game(), SAVE_WRITTEN);
        save = dir.read(save_file_name(0));
      });
  ASSERT_TRUE(played.faults.empty());
  ASSERT_EQ(save.size(), kSaveFileSize);

  save_slot = 0;
  ASSERT_EQ(load_game(), 1) << "the save as written loads, fault " << save_refused;
  int32_t loaded = 0;
  std::string found;
  for (int32_t copy = 0; copy < kCopies; ++copy) {
    dir.write(save_file_name(kDamagedSlot), damaged_copy(save, copy));
    save_slot = kDamagedSlot;
    if (load_game() != 1) {
      // Refused, or the party's map has no file: the one load that stops the game.
      EXPECT_TRUE(save_refused != SAVE_USABLE || std::string(fatal_message) == "Map not found!") << "copy " << copy;
      reset_shutdown_request();
      continue;
    }
    ++loaded;
    screen_state = SCREEN_GAME;
    while (sprite_set_queue_count > 0) load_next_queued_sprite_set();
    soak::PartyOrderDice dice(static_cast<uint64_t>(copy));
    for (int32_t tick = 0; tick < kTicksPlayed && screen_state == SCREEN_GAME && quit_requested == 0; ++tick) {
      dice.roll();
      run_game_tick();
    }
    EXPECT_EQ(quit_requested, 0) << "copy " << copy << ": " << fatal_message;
    // The first fault of a copy tells what its damage did.
    if (const std::vector<std::string> faults = index_faults(); !faults.empty())
      found += "copy " + std::to_string(copy) + ": " + faults.front() + " (" + std::to_string(faults.size()) +
               " faults)\n";
    // The next copy is loaded over a game in progress.
    reset_shutdown_request();
  }
  EXPECT_EQ(found, "");
  EXPECT_GT(loaded, kCopies / 2) << "most damage is odd, not unsafe: such saves load";
}

}  // namespace
}  // namespace orveld
