// The load and save screens and the name a save gets.

#include <filesystem>
#include <string>
#include <vector>

#include "common/cp866.h"
#include "data/save_slot_names.h"
#include "data/saved_games.h"
#include "graphics/draw_queues.h"
#include "interface/message_line.h"
#include "platform/files.h"
#include "interface/menu_screen_buttons.h"
#include "menu_screen_fixture.h"
#include "shell/save_load_screens.h"
#include "shell/screen_states.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Menu-screen fixture with two helpers. One sets the back-end's wall clock. The other reads a save
// slot's stored name.
class SaveLoadScreens : public test::MenuScreenTest {
 protected:
  // Year and second are fixed. Seconds at 59 show that the name cuts the time to the minute:
  // 14:05:59 must read "14:05", not "14:06".
  void set_time(uint16_t month, uint16_t day, uint16_t hour, uint16_t minute) {
    platform::LocalTime t;
    t.year = 2026;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = 59;
    backend.set_local_time(t);
  }
  // Reads the slot's bytes as a C string, up to its first zero.
  static std::string slot_name(int32_t slot) {
    return save_slot_names[static_cast<size_t>(slot)].data();
  }
};

// The name is the current map's place name, then the month's short name, the day padded with a
// space to two places, and the hour and minute with zeros. For example, map 1 on May 3 at 14:05
// gives the place followed by " May  3 14:05".
TEST_F(SaveLoadScreens, TheSaveNameIsThePlaceAndTheTimeOfDay) {
  struct Case {
    int32_t map;
    uint16_t month, day, hour, minute;
    std::string name;
  };
  // The second place name keeps its own trailing space, so two spaces come before the month. Map 0
  // has no place, so the name starts with the space.
  const Case cases[] = {
      {1, 5, 3, 14, 5, std::string(cp866_view(u8"Родники"_cp866)) + " May  3 14:05"},
      {41, 12, 25, 9, 7, std::string(cp866_view(u8"Гнездо "_cp866)) + " Dec 25 09:07"},
      {9, 1, 31, 23, 59,
       std::string(cp866_view(u8"Болото у Византийского Лагеря"_cp866)) + " Jan 31 23:59"},
      {0, 10, 10, 0, 0, " Oct 10 00:00"},  // no map: no place name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    current_map = c.map;
    set_time(c.month, c.day, c.hour, c.minute);
    compose_save_name();
    EXPECT_EQ(std::string(save_name_edit.data()), c.name);
  }
  // The last case, map 0 on Oct 10 at 00:00, is the time part alone: 1 + 3 + 1 + 2 + 1 + 5 = 13
  // bytes.
  EXPECT_EQ(std::string(save_name_edit.data()).size(), 13u);
  // The clock still reads Oct 10 00:00. The place takes 29 bytes in CP866, one per letter, so 29 +
  // 13 = 42, under the 49 a slot keeps.
  current_map = 9;  // the longest place name still leaves room
  compose_save_name();
  EXPECT_EQ(std::string(save_name_edit.data()).size(), 42u);
}

// A slot holds 50 bytes. The copy keeps at most 49 characters of the edited name and zeroes every
// byte after them, so byte 49 is always zero.
TEST_F(SaveLoadScreens, TheSlotGetsAtMost49CharactersAndItsZeros) {
  for (const size_t length : {0u, 3u, 42u, 48u, 49u, 50u, 51u}) {
    SCOPED_TRACE(length);
    // Both slots are filled with '#' first, so a byte the copy leaves unwritten, or writes past
    // slot 2's end, still shows the mark.
    save_slot_names[2].fill('#');
    save_slot_names[3].fill('#');
    save_name_edit.fill('\0');
    std::fill_n(save_name_edit.begin(), length, 'x');
    copy_save_name_to_slot(2);
    // Length 51 keeps 49 'x' and zeroes byte 49. Length 3 keeps 3 and zeroes bytes 3 to 49.
    const size_t kept = std::min<size_t>(length, 49);
    EXPECT_EQ(slot_name(2), std::string(kept, 'x'));
    for (size_t i = kept; i < 50; ++i) EXPECT_EQ(save_slot_names[2][i], '\0') << i;
    EXPECT_EQ(save_slot_names[3][0], '#');  // the next slot untouched
  }
  // Slot numbers outside the table must write nothing. Slot 3's mark is what shows that no
  // neighbour was hit.
  copy_save_name_to_slot(10);  // no such slot: nothing happens
  copy_save_name_to_slot(-1);
  EXPECT_EQ(save_slot_names[3][0], '#');
}

TEST_F(SaveLoadScreens, SavingNamesTheSlotSavesAndGoesBackToTheGame) {
  current_map = 1;
  set_time(5, 3, 14, 5);
  save_slot_names[3].fill('#');
  screen_state = SCREEN_MAIN_MENU;
  game_in_progress = 1;
  click(main_menu_buttons, MENU_SAVE);
  ASSERT_EQ(screen_state, SCREEN_SAVE_GAME);
  // The clock moves one minute before the slot is clicked. The slot must still carry 14:05, the
  // time when the save screen opened.
  set_time(5, 3, 14, 6);  // the name was composed when the screen opened
  platform::clear_call_log();
  click(save_slot_buttons, 3);
  EXPECT_EQ(slot_name(3), std::string(cp866_view(u8"Родники"_cp866)) + " May  3 14:05");
  EXPECT_TRUE(traced_step("save_game 3"));
  // The save is written before the game's interface pictures are loaded again for the return to
  // play.
  EXPECT_LT(trace_index("save_game 3"), trace_index("load_interface_images"));
  EXPECT_EQ(screen_state, SCREEN_GAME);
  EXPECT_EQ(game_in_progress, 1);
}

// Whether a text was queued this tick.
bool text_queued(const std::string& text) {
  for (const auto& queued : draw_texts)
    if (text == queued.data()) return true;
  return false;
}

TEST_F(SaveLoadScreens, ASaveThatCannotBeWrittenIsToldAndKeepsTheSlotsName) {
  const std::string kNotWritten(cp866_view(u8"Ошибка записи: игра не сохранена"_cp866));
  std::fill(save_slot_names[3].begin(), save_slot_names[3].end(), '\0');
  save_slot_names[3][0] = 'A';
  screen_state = SCREEN_MAIN_MENU;
  game_in_progress = 1;
  click(main_menu_buttons, MENU_SAVE);
  // With writes cut off after 1000 bytes, the save fails part-way. The game must still return to
  // play, show the error for the full message time, keep the slot's old name "A", and leave
  // neither the save file nor its ".NEW" file.
  platform::limit_file_writes(1000);  // the disc is full part-way through the save
  click(save_slot_buttons, 3);
  platform::limit_file_writes(-1);
  EXPECT_EQ(screen_state, SCREEN_GAME);
  EXPECT_TRUE(text_queued(kNotWritten));
  EXPECT_EQ(message_clear_ticks, kMessageShowTicks);
  EXPECT_EQ(slot_name(3), "A") << "the name of the save still in the slot";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ORVELD.SA3"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "ORVELD.SA3.NEW"));
}

TEST_F(SaveLoadScreens, ADamagedSaveIsToldAndTheGameInProgressGoesOn) {
  const std::string kDamaged(cp866_view(u8"Сохраненная игра испорчена и не загружена"_cp866));
  // A 100-byte file of zeros is refused for its size, whether or not a game is in progress.
  dir.write(save_file_name(6), std::vector<uint8_t>(100, 0));  // cut short
  for (const int32_t in_progress : {1, 0}) {
    SCOPED_TRACE(in_progress);
    screen_state = SCREEN_MAIN_MENU;
    game_in_progress = in_progress;
    click(main_menu_buttons, MENU_LOAD);
    click(save_slot_buttons, 6);
    EXPECT_EQ(save_refused, SAVE_BAD_SIZE);
    // Without a game there is no message line: the menu comes back.
    EXPECT_EQ(screen_state, in_progress ? SCREEN_GAME : SCREEN_ENTER_MENU);
    EXPECT_EQ(text_queued(kDamaged), in_progress == 1);
    tick();
  }
}

// No file is written for slot 7 here, so the load fails. The screen falls back to the menu entry,
// with the load screen as the state it came from.
TEST_F(SaveLoadScreens, LoadingASlotThatDoesNotLoadGoesBackToTheMenu) {
  screen_state = SCREEN_MAIN_MENU;
  click(main_menu_buttons, MENU_LOAD);
  ASSERT_EQ(screen_state, SCREEN_LOAD_GAME);
  platform::clear_call_log();
  click(save_slot_buttons, 7);
  EXPECT_TRUE(traced_step("load_game 7"));
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  // The menu-entry tick reads return_state. Coming from the load screen, it loads the menu's
  // pictures again, as the table's two menu-entry rows show.
  EXPECT_EQ(return_state, SCREEN_LOAD_GAME);
  clear_step_trace();
  tick();
  EXPECT_TRUE(traced_step("load_menu_images"));  // the save screen's pictures replaced the menu's
}

// Pointing at each slot in turn sets save_slot to that index. Pointing away from the rows sets it
// to -1 and leaves the screen open.
TEST_F(SaveLoadScreens, TheChosenSlotFollowsTheCursor) {
  screen_state = SCREEN_LOAD_GAME;
  for (int32_t slot = 0; slot < kSaveSlotCount; ++slot) {
    point_at(save_slot_buttons, slot);
    tick();
    EXPECT_EQ(save_slot, slot);
  }
  point_at(5, 5);
  tick();
  EXPECT_EQ(save_slot, -1);
  EXPECT_EQ(screen_state, SCREEN_LOAD_GAME);
}

}  // namespace
}  // namespace orveld
