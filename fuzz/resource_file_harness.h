#pragma once
// Shared set-up of the resource-file fuzz targets: the game's files are
// rooted in a scratch directory, each input is written there as the file it
// stands for, and a small game memory block is taken afresh per input. The
// headless back-end stands in for the system.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/state_registry.h"
#include "fixtures/data_file.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "services/game_memory.h"

namespace orveld::fuzz {

inline void start_input(int32_t memory_bytes) {
  static platform::HeadlessBackend backend;
  static const bool ready = [] {
    platform::set_backend(&backend);
    backend.headless_sound().keep_started(false);  // millions of inputs share it
    std::string dir = (std::filesystem::temp_directory_path() / "orveld-fuzz-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) std::abort();
    platform::set_file_root(dir);
    return true;
  }();
  (void)ready;
  const std::string root = platform::file_root();
  reset_all_state();  // closes what the last input left open
  platform::set_file_root(root);
  allocate_game_memory(memory_bytes, memory_bytes);
}

inline void write_input_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  fixtures::write_data_file(platform::file_root(), name, bytes);
}

}  // namespace orveld::fuzz
