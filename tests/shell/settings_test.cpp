/*
 * Tests for loading and saving the settings file. Reading fills `display_mode_index` and the six
 * option globals from ORVELD.CFG, whatever the case of its name. A file cut short leaves the
 * fields it lacks as they were, and a mode other than 0x111 or 0x114 falls back to 0x111. Writing
 * stores the mode passed in along with the live options, and does nothing when the file cannot be
 * created.
 */
#include "shell/settings.h"

#include "fixtures/settings_file_writer.h"
#include "graphics/display_device.h"
#include "test_support.h"

namespace orveld {
namespace {

using fixtures::write_settings_cfg;

/// The first `size` bytes of a file: a file cut short.
std::vector<uint8_t> cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

class Settings : public test::GameTest {
 protected:
  // The six options in file order.
  static std::vector<int32_t> options() {
    return {option_additive_flames, option_day_night, option_night_lights,
            option_music,           option_shadows,   option_sound_effects};
  }
};

TEST_F(Settings, NoFileGivesEveryOptionOnAt640x480) {
  // With no file at all, reading gives mode 0x111 and sets all six options to 1.
  read_settings_file();
  EXPECT_EQ(display_mode_index, 0x111);
  EXPECT_EQ(options(), std::vector<int32_t>(6, 1));
}

TEST_F(Settings, AFullFileIsReadInFieldOrder) {
  dir.write("ORVELD.CFG", write_settings_cfg({.display_mode = 0x114,
                                              .additive_flames = 1,
                                              .day_night = 0,
                                              .night_lights = 2,
                                              .music = 0,
                                              .shadows = -1,
                                              .sound_effects = 1}));
  read_settings_file();
  EXPECT_EQ(display_mode_index, 0x114);
  EXPECT_EQ(options(), (std::vector<int32_t>{1, 0, 2, 0, -1, 1}));  // options taken as they are
}

TEST_F(Settings, ShortFilesLeaveTheMissingFieldsAsTheyWere) {
  // 8 bytes; any case of the name
  dir.write("orveld.cfg", cut(write_settings_cfg({.display_mode = 0x114, .additive_flames = 1}), 8));
  // Eight bytes hold only the mode and `additive_flames`. The other five options keep the 0 they
  // had before the read, rather than taking the no-file default of 1.
  read_settings_file();
  EXPECT_EQ(display_mode_index, 0x114);
  EXPECT_EQ(options(), (std::vector<int32_t>{1, 0, 0, 0, 0, 0}));

  // 10 bytes: the third field gets only its two low bytes.
  option_day_night = 0x7F7F7F7F;
  dir.write("orveld.cfg",
            cut(write_settings_cfg({.display_mode = 0x111, .additive_flames = 0, .day_night = 0x1234}), 10));
  // Ten bytes are the mode (4), `additive_flames` (4) and the low 2 bytes of `day_night`. Those
  // bytes replace the low half 0x1234 and keep the high half 0x7F7F, so the value becomes
  // 0x7F7F1234.
  read_settings_file();
  EXPECT_EQ(option_additive_flames, 0);
  EXPECT_EQ(option_day_night, 0x7F7F1234);
  EXPECT_EQ(option_music, 0);

  dir.write("orveld.cfg", {});  // empty: the mode of 0 is not a mode
  read_settings_file();
  EXPECT_EQ(display_mode_index, 0x111);
}

TEST_F(Settings, AModeOtherThanTheTwoBecomes640x480) {
  // -0x114 shows that the mode's sign is compared, not only its size.
  for (int32_t mode : {0, 1, 5, 0x112, 0x113, 0x115, -0x114}) {
    dir.write("ORVELD.CFG", write_settings_cfg({.display_mode = mode}));
    read_settings_file();
    EXPECT_EQ(display_mode_index, 0x111) << mode;
  }
}

TEST_F(Settings, BytesPastTheSeventhFieldAreIgnored) {
  auto bytes = write_settings_cfg({.display_mode = 0x114});
  bytes.insert(bytes.end(), {99, 0, 0, 0});
  // The fields are parsed over a given starting record. Whatever follows the seventh 4-byte field
  // is ignored.
  const SettingsFields fields = read_settings_fields(bytes, SettingsFields{});
  EXPECT_EQ(fields, (SettingsFields{0x114, 1, 1, 1, 1, 1, 1}));
}

TEST_F(Settings, WritingStoresTheModeInUseAndTheLiveOptions) {
  option_additive_flames = 1;
  option_music = 5;
  option_sound_effects = 1;
  // The mode comes from the argument, not from `display_mode_index`.
  write_settings_file(0x114);
  EXPECT_EQ(dir.read("ORVELD.CFG"), write_settings_cfg({.display_mode = 0x114,
                                                        .additive_flames = 1,
                                                        .day_night = 0,
                                                        .night_lights = 0,
                                                        .music = 5,
                                                        .shadows = 0,
                                                        .sound_effects = 1}));
  // Written over an existing file of another case, and read back.
  std::filesystem::remove(dir.path() / "ORVELD.CFG");
  // The existing file is 12 bytes under a lower-case name. Writing replaces it under that same
  // name at full size.
  dir.write("orveld.cfg", cut(write_settings_cfg({.display_mode = 1, .additive_flames = 2, .day_night = 3}), 12));
  write_settings_file(0x111);
  EXPECT_EQ(dir.read("orveld.cfg").size(), kSettingsFileSize);
  read_settings_file();
  EXPECT_EQ(display_mode_index, 0x111);
  EXPECT_EQ(options(), (std::vector<int32_t>{1, 0, 0, 5, 0, 1}));
}

TEST_F(Settings, AFileThatCannotBeCreatedIsSkippedSilently) {
  // A directory in the file's place makes creation fail. The check afterwards makes sure no file
  // handle is left open.
  std::filesystem::create_directory(dir.path() / "ORVELD.CFG");
  write_settings_file(0x111);
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "ORVELD.CFG"));
  EXPECT_EQ(platform::open_file_count(), 0);
}

}  // namespace
}  // namespace orveld
