// Saving and loading on the sample world after a few hundred ticks of play:
// the end-to-end runs, played in process, are saved at a stage, loaded back
// and saved again; the two files are the same to the byte, but for the
// village shops that entering a village's map stocks afresh. And the twin of
// the end-to-end run that saves and loads through the screens.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/record_tables.h"
#include "data/save_slot_names.h"
#include "data/saved_games.h"
#include "data/streaming.h"
#include "dialogue/trade_opening.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "interface/left_click_parts.h"
#include "interface/trade_screen.h"
#include "services/shutdown_request.h"
#include "common/state_registry.h"
#include "shell/entry_point.h"
#include "shell/screen_states.h"
#include "tools/sample_run_fixture.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

template <typename R, size_t N>
std::unique_ptr<std::array<R, N>> table_of(const std::vector<uint8_t>& save, size_t offset) {
  auto table = std::make_unique<std::array<R, N>>();
  read_table_prefix(bytes_from(save, offset), *table);
  return table;
}

template <typename R, size_t N>
void write_table_at(std::vector<uint8_t>& save, size_t offset, const std::array<R, N>& table) {
  std::vector<uint8_t> bytes;
  ByteWriter out(bytes);
  write_table(out, table);
  std::copy(bytes.begin(), bytes.end(), save.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Entering a village's map, by a load too, stocks its shops afresh: the
// merchant's assortment is new, and empty jar and shelf slots may fill. Takes
// the shops of the second save, and the items only they name, back to the
// first save's.
void undo_restocking(const std::vector<uint8_t>& first, std::vector<uint8_t>& second) {
  auto first_villages = table_of<VillageRecord, kVillageCount>(first, kSaveVillagesOffset);
  auto second_villages = table_of<VillageRecord, kVillageCount>(second, kSaveVillagesOffset);
  auto first_items = table_of<ItemRecord, kItemCount>(first, kSaveItemsOffset);
  auto second_items = table_of<ItemRecord, kItemCount>(second, kSaveItemsOffset);
  for (int32_t v = 0; v < kVillageCount; ++v) {
    VillageRecord& a = (*first_villages)[v];
    VillageRecord& b = (*second_villages)[v];
    auto take_back = [&](uint16_t item) { (*second_items)[item % kItemCount] = (*first_items)[item % kItemCount]; };
    for (const VillageRecord* shop : {&a, &b}) {
      for (int32_t s = 0; s < kMerchantStock; ++s) take_back(shop->merchant_stock[s]);
      for (int32_t s = 0; s < kHealerSlots; ++s) take_back(shop->healer_slots[s]);
    }
    for (int32_t s = 0; s < kMerchantStock; ++s) b.merchant_stock[s] = a.merchant_stock[s];
    for (int32_t s = 0; s < kHealerSlots; ++s) b.healer_slots[s] = a.healer_slots[s];
  }
  write_table_at(second, kSaveVillagesOffset, *second_villages);
  write_table_at(second, kSaveItemsOffset, *second_items);
}

class SampleSave : public test::SampleRunTest {
 protected:
  // Plays `run` up to `saved_at`, saves to slot 1, loads that save, saves
  // to slot 2, and plays on to the run's end.
  void save_load_and_save_again(const char* run, uint32_t ticks, uint32_t saved_at, bool restocked = false,
                                bool (*before_saving)() = nullptr) {
    schedule_sample_run(ticks + 10, run);
    int32_t loaded = -1;
    bool fresh_interface = false;
    backend.set_tick_observer([&](uint32_t tick) {
      if (tick != saved_at) return;
      if (before_saving != nullptr) {
        ASSERT_TRUE(before_saving());
      }
      save_slot = 1;
      ASSERT_EQ(save_game(), SAVE_WRITTEN);
      open_panel = PANEL_CHARACTER;
      selection[1] = hero + 1;
      loaded = load_game();
      while (sprite_set_queue_count > 0) load_next_queued_sprite_set();
      fresh_interface = open_panel == PANEL_NONE && selection[0] == hero && selection[1] == kNoCharacter;
      save_slot = 2;
      ASSERT_EQ(save_game(), SAVE_WRITTEN);
    });
    EXPECT_EQ(WinMain(0, 0, "", 1), 1);
    EXPECT_STREQ(fatal_message, "");
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(fresh_interface) << "the hero alone selected, no panel";
    const std::vector<uint8_t> first = dir.read(save_file_name(1));
    ASSERT_EQ(first.size(), kSaveFileSize);
    std::vector<uint8_t> second = dir.read(save_file_name(2));
    if (restocked) undo_restocking(first, second);
    EXPECT_TRUE(first == second) << "the save differs after a load";
    EXPECT_EQ(dir.read(kSaveSlotNamesFileName).size(), 500u);
  }
};

TEST_F(SampleSave, AfterAFightTheLootAndAMapChangeTheSaveLoadsToTheSameFile) {
  save_load_and_save_again("sample_world_run", 600, 585);
}

// The hero buys the first of the merchant's wares he can pay for with his
// money and his goods, through the trade screen's own clicks, and leaves the
// trader. True when a ware changed hands.
bool trade_with_the_merchant() {
  interlocutor = villages[current_village].roles[ROLE_MERCHANT].holder;
  selected_character = hero + 1;
  open_trade();
  serve_trade_screen_request();
  while (trade_lists[0][0] != 0) click_trade_row_slot(0, 0);
  hero_offer_money = hero_trade_purse;
  bool bought = false;
  for (int32_t tries = 0; tries < kBackpackSlots && !bought && trade_lists[2][0] != 0; ++tries) {
    const uint16_t ware = trade_lists[2][0];
    click_trade_row_slot(2, 0);
    click_exchange_button(1);
    bought = exchange_refusal == EXCHANGE_NOT_REFUSED &&
             std::find(std::begin(characters[hero].backpack), std::end(characters[hero].backpack), ware) !=
                 std::end(characters[hero].backpack);
    if (!bought) click_trade_row_slot(3, 0);  // too dear: back on the shelf, at its end
  }
  click_exchange_button(0);
  return bought;
}

TEST_F(SampleSave, AfterAConversationAFightTheLootAndATradeTheSaveLoadsToTheSameFile) {
  save_load_and_save_again("sample_quest_run", 730, 707, /*restocked=*/true, trade_with_the_merchant);
}

// What the world is: every table a save holds, with the party's map and the
// hero's place.
struct World {
  uint64_t tables = 0;
  int32_t map = 0;
  Cell hero_at{};
  bool operator==(const World&) const = default;
};

World world_now() {
  const std::vector<uint8_t> image = write_save_image();
  StateDigest d;
  d.add_bytes(image.data(), image.size());
  return {d.value(), current_map, cell_of(characters[hero])};
}

// The end-to-end run sample_save_run.script, played in process: saved to
// slot 3 from the save screen, played on, loaded from slot 3 through the
// main menu's Load; the world is back as it was saved.
TEST_F(SampleSave, TheGameLoadedFromTheMenuIsTheGameSavedThere) {
  schedule_sample_run(900, "sample_save_run");
  World saved, played_on, loaded;
  int32_t state_after_load = -1;
  backend.set_tick_observer([&](uint32_t tick) {
    if (tick == 604) saved = world_now();
    if (tick == 655) played_on = world_now();
    if (tick == 674) {
      loaded = world_now();
      state_after_load = screen_state;
    }
  });
  EXPECT_EQ(WinMain(0, 0, "", 1), 1);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_EQ(backend.ticks_sent(), 698u) << "Exit in the menu ends the run";
  EXPECT_EQ(dir.read(save_file_name(3)).size(), kSaveFileSize);
  EXPECT_NE(played_on, saved) << "the walk after the save changes the world";
  EXPECT_EQ(loaded, saved);
  EXPECT_EQ(state_after_load, SCREEN_GAME);
}

}  // namespace
}  // namespace orveld
