// The side-panel buttons: a press shown for one tick, and the pictures they
// are released with for the shown character.

#include "graphics/draw_queues.h"
#include "interface/panel_buttons.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/random.h"
#include "common/step_trace.h"
#include "fixtures/records.h"
#include "interface/panel_toggles.h"
#include "platform/call_log.h"
#include "shell/in_game_tick.h"
#include "shell/screen_states.h"
#include "test_support.h"
#include "world/party.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

using Pictures = std::array<uint8_t, kPanelButtons>;

class PanelButtonsTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (int i = 0; i < 3; ++i) characters[i] = fixtures::make_character();
    characters[0].weapon_slot = 0;  // the hero
    characters[1].weapon_slot = 1;
    characters[1].flags = ARMED;
    characters[2].weapon_slot = 2;
    clear_draw_queues();
  }
  /// How often the buttons were drawn since the queues were emptied: each
  /// drawing lays the backdrop under the buttons (slot 3 at the corner)
  /// before the seven buttons.
  static int draws() {
    int n = 0;
    for (int32_t i = 0; i < draw_queue_a_count; ++i)
      if (draw_queue_a[i].x == 0 && draw_queue_a[i].y == 0) ++n;
    return n;
  }
  platform::CallLogRecording recording;
};

TEST_F(PanelButtonsTest, APressShowsThePictureRaisedAndAsksForTheRelease) {
  press_panel_button(3, 11);
  EXPECT_EQ(panel_button_states[3], 11 | kButtonPressed);
  EXPECT_EQ(redraw_flags, REDRAW_PANEL_BUTTONS);
  EXPECT_EQ(draws(), 1);
}

TEST_F(PanelButtonsTest, TheReleasedPicturesShowTheWeaponAndWhetherItIsDrawn) {
  struct Case {
    uint8_t weapon_slot;
    uint8_t flags;
    uint8_t weapon_picture;
    uint8_t draw_picture;
  };
  const Case cases[] = {{0, 0, 8, 15}, {1, ARMED, 9, 10}, {2, 0, 16, 15}, {7, ARMED, 16, 10}};
  for (const Case& k : cases) {
    characters[0].weapon_slot = k.weapon_slot;
    characters[0].flags = k.flags;
    panel_button_states.fill(0xFF);
    redraw_flags = REDRAW_PANEL_BUTTONS | REDRAW_STRIP;
    reset_panel_buttons();
    EXPECT_EQ(panel_button_states,
              (Pictures{k.weapon_picture, k.draw_picture, 14, 11, 7, 12, 13}))
        << int(k.weapon_slot);
    EXPECT_EQ(redraw_flags, REDRAW_STRIP);
  }
  EXPECT_EQ(draws(), 4);
}

TEST_F(PanelButtonsTest, TheShownCharacterIsTheSheetsElseTheFirstSelectedElseTheHero) {
  struct Case {
    const char* name;
    int32_t panel;
    int32_t selected;  // a number
    int32_t first;     // selection[0]
    uint8_t weapon_picture;
  };
  const Case cases[] = {
      {"the sheet's character", PANEL_CHARACTER, 3, 1, 16},
      {"the sheet with nobody shown", PANEL_CHARACTER, 0, 1, 9},
      {"no sheet: the first selected", PANEL_JOURNAL, 3, 1, 9},
      {"nobody selected: the hero", PANEL_NONE, 3, kNoCharacter, 8},
  };
  for (const Case& k : cases) {
    open_panel = k.panel;
    selected_character = k.selected;
    selection.fill(kNoCharacter);
    selection[0] = k.first;
    reset_panel_buttons();
    EXPECT_EQ(panel_button_states[0], k.weapon_picture) << k.name;
  }
}

TEST_F(PanelButtonsTest, AHeroOutsideTheTableShowsTheBareHandSheathed) {
  hero = kCharacterCount;
  reset_panel_buttons();
  EXPECT_EQ(panel_button_states, (Pictures{16, 15, 14, 11, 7, 12, 13}));
}

// Through the game tick: the tick that presses a button shows it pressed,
// the next one releases it, unless a command of that tick presses again.
class PanelButtonTickTest : public PanelButtonsTest {
 protected:
  void SetUp() override {
    PanelButtonsTest::SetUp();
    screen_state = SCREEN_GAME;
    current_map = 2;
    random_seed(7);  // its first draws give no ambient sound
    enable_step_trace(true);
  }
  // One tick; with `gather` the mouse command of the tick is "all to me".
  void tick(bool gather) {
    set_step_observer([gather](const std::string& step) {
      if (gather && step == "handle_game_mouse") order_party_gather();
    });
    platform::clear_call_log();
    clear_draw_queues();
    run_in_game_tick(0);
  }
};

TEST_F(PanelButtonTickTest, APressLastsExactlyOneTick) {
  tick(true);
  EXPECT_EQ(panel_button_states[3], 11 | kButtonPressed);
  EXPECT_EQ(draws(), 1);

  tick(false);
  EXPECT_EQ(panel_button_states, (Pictures{8, 15, 14, 11, 7, 12, 13}));
  EXPECT_EQ(redraw_flags & REDRAW_PANEL_BUTTONS, 0);
  EXPECT_EQ(draws(), 1);

  tick(false);  // nothing pressed, nothing drawn
  EXPECT_EQ(draws(), 0);
}

TEST_F(PanelButtonTickTest, APressInTheNextTickKeepsItPressed) {
  tick(true);
  tick(true);
  EXPECT_EQ(panel_button_states[3], 11 | kButtonPressed);
  EXPECT_TRUE(redraw_flags & REDRAW_PANEL_BUTTONS);
  tick(false);
  EXPECT_EQ(panel_button_states[3], 11);
}

}  // namespace
}  // namespace orveld
