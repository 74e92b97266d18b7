// The random input scripts of orveld-random-play.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "interface/menu_screen_buttons.h"
#include "platform/headless/input_script.h"
#include "platform/messages.h"
#include "random_play/random_script.h"
#include "shell/hero_creation_buttons.h"

namespace orveld {
namespace {

std::vector<platform::ScriptEvent> parsed(const std::string& text) {
  std::vector<platform::ScriptEvent> events;
  std::string error;
  EXPECT_TRUE(platform::parse_input_script(text, events, error)) << error;
  return events;
}

using random_play::Layout;
constexpr Layout kLayouts[] = {Layout::k640x480, Layout::k800x600};

TEST(RandomPlay, ASeedAlwaysGivesTheSameScriptAndSeedsDiffer) {
  for (const Layout layout : kLayouts) {
    EXPECT_EQ(random_play::random_script(7, 2000, layout), random_play::random_script(7, 2000, layout));
    EXPECT_NE(random_play::random_script(7, 2000, layout), random_play::random_script(8, 2000, layout));
  }
  EXPECT_NE(random_play::random_script(7, 2000, Layout::k640x480),
            random_play::random_script(7, 2000, Layout::k800x600));
  EXPECT_EQ(random_play::start_time_text(7), random_play::start_time_text(7));
  EXPECT_NE(random_play::start_time_text(7), random_play::start_time_text(8));
}

// The opening's five clicks, each on its button in the layout the run plays
// in: New game, then the first people, a warrior, close combat and Start.
TEST(RandomPlay, TheOpeningClicksItsButtonsInTheRunsLayout) {
  struct Expected {
    const ButtonRect* list;
    int32_t button;
  };
  const Expected opening[] = {{main_menu_buttons, MENU_NEW_GAME},
                              {hero_creation_buttons, NEW_HERO_PEOPLE_FIRST},
                              {hero_creation_buttons, NEW_HERO_CLASS_FIRST + 3},
                              {hero_creation_buttons, NEW_HERO_STYLE_MELEE},
                              {hero_creation_buttons, NEW_HERO_START}};
  for (const Layout layout : kLayouts) {
    const int index = static_cast<int>(layout);
    std::vector<std::pair<int32_t, int32_t>> moves;
    for (const auto& e : parsed(random_play::random_script(1, 100, layout))) {
      if (e.when == platform::ScriptEvent::When::at_tick && e.message == platform::WM_MOUSEMOVE)
        moves.emplace_back(static_cast<int16_t>(e.lparam & 0xFFFF), static_cast<int16_t>(e.lparam >> 16));
    }
    ASSERT_EQ(moves.size(), std::size(opening)) << "layout " << index;
    for (size_t i = 0; i < moves.size(); ++i) {
      const auto [x, y] = moves[i];
      EXPECT_EQ(find_button_at(x, y, opening[i].list, index), opening[i].button)
          << "layout " << index << ", click " << i << " at " << x << "," << y;
    }
  }
}

// What a few seeds' scripts hold between them, and that each leaves nothing
// held down: a player's input, not a broken device's. The pointer ranges
// over the whole screen of the run's layout, to its last row and column.
TEST(RandomPlay, ScriptsPlayEveryInputAndReleaseWhatTheyPress) {
  constexpr uint32_t kTicks = 4000;
  std::set<uint32_t> keys_pressed;
  std::set<uint32_t> messages;
  for (const Layout layout : kLayouts) {
    SCOPED_TRACE(random_play::layout_name(layout));
    const ScreenLayout& screen = random_play::screen_of(layout);
    int32_t right_most = 0, lowest = 0;
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      const auto events = parsed(random_play::random_script(seed, kTicks, layout));
      ASSERT_FALSE(events.empty());
      std::map<uint32_t, bool> key_down;
      bool left_down = false, right_down = false, in_background = false;
      uint32_t last_ms = 0;
      for (const auto& e : events) {
        messages.insert(e.message);
        if (e.when == platform::ScriptEvent::When::at_ms) {
          EXPECT_GE(e.at, last_ms) << "seed " << seed;
          last_ms = e.at;
        }
        const int32_t x = static_cast<int16_t>(e.lparam & 0xFFFF);
        const int32_t y = static_cast<int16_t>(e.lparam >> 16);
        switch (e.message) {
          case platform::WM_MOUSEMOVE:
            EXPECT_TRUE(x >= 0 && x < screen.width && y >= 0 && y < screen.height) << x << "," << y;
            right_most = std::max(right_most, x);
            lowest = std::max(lowest, y);
            // Beyond the opening, never where the main menu's Exit would end the run.
            if (e.when == platform::ScriptEvent::When::at_ms) {
              for (const Layout any : kLayouts)
                EXPECT_NE(find_button_at(x, y, main_menu_buttons, static_cast<int>(any)), MENU_EXIT)
                    << x << "," << y;
            }
            break;
          case platform::WM_KEYDOWN:
            keys_pressed.insert(e.wparam);
            key_down[e.wparam] = true;
            break;
          case platform::WM_KEYUP:
            EXPECT_TRUE(key_down[e.wparam]) << "seed " << seed << " key " << e.wparam;
            key_down[e.wparam] = false;
            break;
          case platform::WM_LBUTTONDOWN:
          case platform::WM_RBUTTONDOWN:
            (e.message == platform::WM_LBUTTONDOWN ? left_down : right_down) = true;
            break;
          case platform::WM_LBUTTONUP:
          case platform::WM_RBUTTONUP:
            EXPECT_TRUE(e.message == platform::WM_LBUTTONUP ? left_down : right_down);
            (e.message == platform::WM_LBUTTONUP ? left_down : right_down) = false;
            break;
          case platform::WM_ACTIVATEAPP:
            EXPECT_EQ(in_background, e.wparam == 1) << "seed " << seed;
            in_background = e.wparam == 0;
            break;
          default:
            ADD_FAILURE() << "message " << e.message;
        }
      }
      for (const auto& [key, down] : key_down) EXPECT_FALSE(down) << "seed " << seed << " key " << key;
      EXPECT_FALSE(left_down || right_down || in_background) << "seed " << seed;
      // Input for the whole run: its ticks at the game's normal speed, 60 ms each.
      EXPECT_GE(last_ms, kTicks * 60) << "seed " << seed;
    }
    EXPECT_EQ(right_most, screen.width - 1);
    EXPECT_EQ(lowest, screen.height - 1);
  }
  // Every key of the game view's table, Shift and Ctrl for Shift+A and
  // Ctrl+S, and keys the game does nothing with.
  for (uint32_t key : {0x1B, 0x20, 0x31, 0x32, 0x33, 0x09, 0x41, 0x46, 0x49, 0x51, 0x4D, 0xC0, 0x54,
                       0x6B, 0x6D, 0x10, 0x11, 0x53})
    EXPECT_TRUE(keys_pressed.count(key)) << "key " << key;
  EXPECT_GT(keys_pressed.size(), 30u);  // the table's 18 and many more
  EXPECT_EQ(messages.size(), 8u);  // moves, both buttons down and up, keys down and up, focus
}

}  // namespace
}  // namespace orveld
