/*
 * Keeps the six option globals and moves them, with display_mode_index, to and from the 28-byte
 * settings file. kOptionFields maps file fields 1 to 6 onto the globals, so reading, writing,
 * resetting and the digest all walk the options in file order. Decoding is done by
 * read_settings_fields over previous values, which needs no file.
 */
#include "shell/settings.h"

#include <string>
#include <vector>

#include "common/byte_io.h"
#include "common/state_registry.h"
#include "graphics/display_device.h"
#include "platform/files.h"
#include "shell/app_state.h"

namespace orveld {

int32_t option_additive_flames = 0;
int32_t option_day_night = 0;
int32_t option_night_lights = 0;
int32_t option_music = 0;
int32_t option_shadows = 0;
int32_t option_sound_effects = 0;

namespace {

// The globals behind the fields, in file order after the display mode.
int32_t* const kOptionFields[kSettingsFieldCount - 1] = {
    &option_additive_flames, &option_day_night, &option_night_lights,
    &option_music,           &option_shadows,   &option_sound_effects};

std::string settings_path() { return std::string(local_data_dir) + "ORVELD.CFG"; }

}  // namespace

SettingsFields read_settings_fields(std::span<const uint8_t> bytes, SettingsFields previous) {
  ByteReader reader(bytes.first(std::min(bytes.size(), kSettingsFileSize)));
  // Four bytes left give a whole value; fewer patch the field's low bytes one at a time. With 10
  // bytes, fields 0 and 1 are read whole; field 2, if 0x11223344, takes bytes 0xAA, 0xBB and
  // becomes 0x1122BBAA; fields 3 to 6 keep their values.
  for (int32_t& field : previous) {
    if (reader.remaining() >= 4) {
      field = reader.i32();
      continue;
    }
    // A short read fills the field's first bytes and leaves the rest.
    for (size_t i = 0; reader.remaining() > 0; ++i) {
      const uint32_t keep = static_cast<uint32_t>(field) & ~(0xFFu << (8 * i));
      field = static_cast<int32_t>(keep | (static_cast<uint32_t>(reader.u8()) << (8 * i)));
    }
  }
  return previous;
}

void read_settings_file() {
  const platform::FileHandle file = platform::file_open_read(settings_path());
  if (file == platform::kNoFile) {
    for (int32_t* option : kOptionFields) *option = 1;
    display_mode_index = DISPLAY_MODE_640X480;
    return;
  }
  uint8_t bytes[kSettingsFileSize];
  const uint32_t got = platform::file_read(file, bytes, sizeof(bytes));
  platform::file_close(file);

  // The live values seed the fields, so fields a short file lacks stay as they were.
  SettingsFields fields{display_mode_index};
  for (size_t i = 1; i < kSettingsFieldCount; ++i) fields[i] = *kOptionFields[i - 1];
  fields = read_settings_fields(std::span<const uint8_t>(bytes, got), fields);
  display_mode_index = fields[0];
  for (size_t i = 1; i < kSettingsFieldCount; ++i) *kOptionFields[i - 1] = fields[i];
  if (display_mode_index != DISPLAY_MODE_640X480 && display_mode_index != DISPLAY_MODE_800X600)
    display_mode_index = DISPLAY_MODE_640X480;
}

void write_settings_file(int32_t display_mode) {
  std::vector<uint8_t> bytes;
  bytes.reserve(kSettingsFileSize);
  ByteWriter writer(bytes);
  // The display mode goes first, as field 0, matching the order read_settings_file expects.
  writer.i32(display_mode);
  for (const int32_t* option : kOptionFields) writer.i32(*option);
  platform::file_write_all(settings_path(), bytes.data(), bytes.size());
}

void reset_settings() {
  // Only the six options; display_mode_index is left as it is.
  for (int32_t* option : kOptionFields) *option = 0;
}

namespace {

void digest_state(StateDigest& d) {
  for (const int32_t* option : kOptionFields) d.add(*option);
}

const StateEntry kState{"settings", reset_settings, digest_state};

}  // namespace

}  // namespace orveld
