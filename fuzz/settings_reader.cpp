// Fuzzes the settings file reader with files of any length and content.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using orveld::SettingsFields;
  // The fields before the read: all bits set, so that every byte the reader
  // writes shows.
  SettingsFields before;
  before.fill(-1);
  const SettingsFields after = orveld::read_settings_fields(std::span(data, size), before);
  for (size_t byte = 0; byte < orveld::kSettingsFileSize; ++byte) {
    uint8_t got;
    std::memcpy(&got, reinterpret_cast<const uint8_t*>(after.data()) + byte, 1);
    const uint8_t want = byte < size ? data[byte] : 0xFF;
    if (got != want) std::abort();
  }
  return 0;
}
