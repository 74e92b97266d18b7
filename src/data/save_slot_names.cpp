/*
 * Fills the ten 50-byte save slot names from the names file in the local data directory. If the
 * file cannot be opened, every slot gets the empty-slot text instead, and save_slot records which
 * case held.
 */
#include "data/save_slot_names.h"

#include <algorithm>
#include <string>

#include "common/cp866.h"
#include "common/state_registry.h"
#include "platform/files.h"
#include "services/data_directories.h"

namespace orveld {

std::array<std::array<char, kSaveSlotNameBytes>, kSaveSlotCount> save_slot_names{};
int32_t save_slot = -1;

void load_save_slot_names() {
  static constexpr auto kEmptySlot = u8"Пустая строка"_cp866;
  const std::string path = std::string(local_data_dir) + kSaveSlotNamesFileName;
  const platform::FileHandle file = platform::file_open_read(path);
  if (file == platform::kNoFile) {
    save_slot = -1;
    for (auto& name : save_slot_names) {
      name.fill('\0');
      // Zeroing the field first leaves every byte after the copied text 0, so the name ends within
      // its field.
      std::copy_n(kEmptySlot.data(), kEmptySlot.size(), name.begin());
    }
    return;
  }
  // When the file exists, the screens start on slot 0.
  save_slot = 0;
  for (auto& name : save_slot_names) {
    // Successive reads take consecutive 50-byte fields, so slot k comes from byte 50·k onward.
    platform::file_read(file, name.data(), kSaveSlotNameBytes);
    name.back() = '\0';  // the text drawing reads a name up to its 0
  }
  platform::file_close(file);
}

void reset_save_slot_names() {
  save_slot_names = {};
  save_slot = -1;
}

namespace {

void digest_state(StateDigest& d) {
  d.add_all(save_slot_names, save_slot);
}

const StateEntry kState{"save_slot_names", reset_save_slot_names, digest_state};

}  // namespace

}  // namespace orveld
