// The options screen: the copy it keeps, the switches, OK and Cancel, the
// settings file OK writes and the change of resolution.

#include "common/byte_io.h"
#include "fixtures/flames_file_writer.h"
#include "graphics/display_device.h"
#include "interface/menu_screen_buttons.h"
#include "menu_screen_fixture.h"
#include "services/options.h"
#include "services/shutdown_request.h"
#include "shell/frame_presentation.h"
#include "shell/screen_states.h"
#include "shell/settings.h"

namespace orveld {
namespace {

class OptionsScreen : public test::MenuScreenTest {
 protected:
  void SetUp() override {
    MenuScreenTest::SetUp();
    dir.write("FLAMES.RES", fixtures::write_flames_file(fixtures::numbered_flame_pictures()));
  }
  /// The menu's Options with the options as given (file order).
  void open_with(const SettingsFields& options) {
    for (size_t i = 0; i < 6; ++i) *kOptionsInFileOrder[i] = options[i + 1];
    screen_state = SCREEN_MAIN_MENU;
    click(main_menu_buttons, MENU_OPTIONS);
    ASSERT_EQ(screen_state, SCREEN_OPTIONS);
    clear_step_trace();
  }
  /// The settings file's fields, or nothing when it was not written.
  std::vector<int32_t> settings_file() const {
    if (!dir.exists("ORVELD.CFG")) return {};
    const std::vector<uint8_t> bytes = dir.read("ORVELD.CFG");
    EXPECT_EQ(bytes.size(), kSettingsFileSize);
    ByteReader in(bytes);
    std::vector<int32_t> fields;
    for (size_t i = 0; i < bytes.size() / 4; ++i) fields.push_back(in.i32());
    return fields;
  }
  static std::vector<int32_t> live_options() {
    std::vector<int32_t> out;
    for (const int32_t* option : kOptionsInFileOrder) out.push_back(*option);
    return out;
  }
};

TEST_F(OptionsScreen, OpeningKeepsACopyInItsOwnOrder) {
  // File order: mode, flames, day and night, night lights, music, shadows, effects.
  open_with({0, 1, 2, 3, 4, 5, 6});
  // Copy order: flames, display choice, day and night, night lights, music, shadows, effects.
  EXPECT_EQ(std::vector<int32_t>(options_copy, options_copy + 7),
            (std::vector<int32_t>{1, 0, 2, 3, 4, 5, 6}));
}

TEST_F(OptionsScreen, EachSwitchTurnsItsOptionAtOnce) {
  const struct {
    int32_t button;
    int32_t* option;
  } cases[] = {
      {OPTIONS_ADDITIVE_FLAMES, &option_additive_flames},
      {OPTIONS_SHADOWS, &option_shadows},
      {OPTIONS_DAY_NIGHT, &option_day_night},
      {OPTIONS_NIGHT_LIGHTS, &option_night_lights},
      {OPTIONS_MUSIC, &option_music},
      {OPTIONS_SOUND_EFFECTS, &option_sound_effects},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    open_with({0, 1, 1, 1, 1, 1, 1});
    *c.option = 7;  // any value but 0 is on
    const std::vector<int32_t> before = live_options();
    click(options_buttons, c.button);
    EXPECT_EQ(*c.option, 0);
    click(options_buttons, c.button, MOUSE_RIGHT);  // either button acts here
    EXPECT_EQ(*c.option, 1);
    std::vector<int32_t> after = live_options();
    for (size_t i = 0; i < after.size(); ++i)
      if (kOptionsInFileOrder[i] != c.option) {
        EXPECT_EQ(after[i], before[i]) << i;
      }
    EXPECT_EQ(screen_state, SCREEN_OPTIONS);
    EXPECT_TRUE(traced_step("draw_options_screen 0"));
  }
}

TEST_F(OptionsScreen, TheDisplayChoiceWaitsForOk) {
  open_with({0, 1, 1, 1, 1, 1, 1});
  click(options_buttons, OPTIONS_800X600);
  EXPECT_EQ(options_copy[1], 1);
  EXPECT_TRUE(traced_step("draw_options_screen 1"));
  EXPECT_EQ(screen_width, 640);
  click(options_buttons, OPTIONS_640X480);
  EXPECT_EQ(options_copy[1], 0);
  EXPECT_TRUE(logged("display.set_mode").empty());
}

TEST_F(OptionsScreen, OkWritesTheSettingsFileWithTheModeInUse) {
  open_with({0, 1, 1, 1, 1, 1, 1});
  click(options_buttons, OPTIONS_SHADOWS);
  click(options_buttons, OPTIONS_DAY_NIGHT);
  click(options_buttons, OPTIONS_OK);
  EXPECT_EQ(settings_file(), (std::vector<int32_t>{DISPLAY_MODE_640X480, 1, 0, 1, 1, 0, 1}));
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  EXPECT_EQ(return_state, SCREEN_OPTIONS);
  EXPECT_TRUE(
      logged("display.set_mode").empty());  // the same resolution: the display is left alone
  EXPECT_FALSE(traced_step("load_flame_sprites"));
  EXPECT_FALSE(traced_step("resume_cd_music"));
  EXPECT_FALSE(traced_step("stop_cd_music"));
  EXPECT_TRUE(traced_step("draw_options_screen 0"));  // drawn once more before the menu
}

TEST_F(OptionsScreen, OkReloadsTheFlamesAndSwitchesTheMusicOnlyWhenTheyChanged) {
  struct Case {
    int32_t flames, music;  // as the screen opened
    int32_t button;         // switched before OK, or -1
    const char* step;       // what OK did, or null
  };
  const Case cases[] = {
      {1, 1, OPTIONS_ADDITIVE_FLAMES, "load_flame_sprites"},
      {0, 1, OPTIONS_ADDITIVE_FLAMES, "load_flame_sprites"},
      {1, 1, OPTIONS_MUSIC, "stop_cd_music"},
      {1, 0, OPTIONS_MUSIC, "resume_cd_music"},
      {1, 1, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open_with({0, c.flames, 1, 1, c.music, 1, 1});
    if (c.button >= 0) click(options_buttons, c.button);
    click(options_buttons, OPTIONS_OK);
    for (const char* step : {"load_flame_sprites", "stop_cd_music", "resume_cd_music"})
      EXPECT_EQ(traced_step(step), c.step != nullptr && std::string(step) == c.step) << step;
    EXPECT_EQ(quit_requested, 0) << fatal_message;
  }
}

TEST_F(OptionsScreen, CancelPutsBackTheOptionsAndDropsTheDisplayChoice) {
  open_with({0, 1, 0, 1, 1, 0, 1});
  const std::vector<int32_t> before = live_options();
  for (int32_t button = OPTIONS_800X600; button <= OPTIONS_SOUND_EFFECTS; ++button)
    click(options_buttons, button);
  EXPECT_NE(live_options(), before);
  click(options_buttons, OPTIONS_CANCEL);
  EXPECT_EQ(live_options(), before);
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  EXPECT_EQ(return_state, SCREEN_OPTIONS);
  // Only OK acts on the music, the display and the file.
  EXPECT_FALSE(traced_step("stop_cd_music"));
  EXPECT_FALSE(traced_step("resume_cd_music"));
  EXPECT_TRUE(logged("display.set_mode").empty());
  EXPECT_EQ(settings_file(), std::vector<int32_t>{});
  // The menu comes back on the pictures it left in memory.
  clear_step_trace();
  tick();
  EXPECT_EQ(screen_state, SCREEN_MAIN_MENU);
  EXPECT_TRUE(traced_step("queue_menu_background"));
  EXPECT_FALSE(traced_step("load_menu_images"));
}

TEST_F(OptionsScreen, OkChangesTheResolutionAndTheMenuComesBackInIt) {
  fixtures::write_menu_file(dir.path(), 1);
  open_with({0, 1, 1, 1, 1, 1, 1});
  click(options_buttons, OPTIONS_800X600);
  clear_step_trace();
  click(options_buttons, OPTIONS_OK);
  EXPECT_TRUE(traced_step("set_display_mode 276"));
  EXPECT_EQ(screen_width, 800);
  EXPECT_EQ(options_copy[1], DISPLAY_MODE_800X600);
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
  EXPECT_EQ(return_state, SCREEN_GAME);
  EXPECT_EQ(settings_file(), (std::vector<int32_t>{DISPLAY_MODE_800X600, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(traced("draw_options_screen").empty());  // not drawn again at the old size
  clear_step_trace();
  tick();
  EXPECT_TRUE(traced_step("load_menu_images"));  // the menu's pictures for the new width
  EXPECT_EQ(quit_requested, 0) << fatal_message;

  // Back at 800 x 600, OK without a change of resolution keeps it in the file.
  std::filesystem::remove(dir.path() / "ORVELD.CFG");
  open_with({0, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(options_copy[1], 1);
  click(options_buttons, OPTIONS_OK);
  EXPECT_EQ(settings_file(), (std::vector<int32_t>{DISPLAY_MODE_800X600, 1, 1, 1, 1, 1, 1}));
  EXPECT_TRUE(traced("set_display_mode").empty());
}

TEST_F(OptionsScreen, AFailedChangeOfResolutionEndsTheProgramWithoutWritingOrPresenting) {
  open_with({0, 1, 1, 1, 1, 1, 1});
  click(options_buttons, OPTIONS_800X600);
  backend.failures().fail("display.set_mode");
  click(options_buttons, OPTIONS_OK);
  EXPECT_EQ(screen_state, SCREEN_FATAL);
  EXPECT_EQ(return_state, SCREEN_GAME);
  EXPECT_EQ(settings_file(), std::vector<int32_t>{});
  EXPECT_FALSE(back_surface);
  // The frame of this tick finds no surface to draw into and presents nothing.
  platform::clear_call_log();
  present_frame();
  EXPECT_TRUE(logged("display.lock").empty());
  EXPECT_TRUE(logged("display.copy").empty());
  tick();
  EXPECT_EQ(quit_requested, 1);
  EXPECT_STREQ(fatal_message, "");
  EXPECT_EQ(fatal_code, 0);
}

}  // namespace
}  // namespace orveld
