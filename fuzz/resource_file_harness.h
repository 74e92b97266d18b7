#pragma once
// Shared set-up of the resource-file fuzz targets: the game's files are
// rooted in a scratch directory (in memory where the system has one, and
// removed at exit), each input is written there as the file it stands for,
// and a small game memory block is taken afresh per input. The headless
// back-end stands in for the system.
//
// Every module is put back to its start before each input, but for a few
// whose tables are large and which the target's loader never reaches: their
// resets took most of each input's time. They are reset once, and the first
// inputs and every 4096th after them check that they are still as fresh; one
// that is not stops the run with its name, since inputs would then depend on
// the inputs before them.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/state_registry.h"
#include "fixtures/data_file.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "services/game_memory.h"

namespace orveld::fuzz {

/// A module whose tables are large and which the loader under test never
/// reaches: left as it is between inputs.
using UntouchedModules = std::initializer_list<std::string_view>;

/// The modules reset before each input, and the fresh digests of the others.
struct InputReset {
  std::vector<const RegisteredState*> reset;
  std::vector<std::pair<const RegisteredState*, uint64_t>> untouched;
};

// The game memory block and the system's record of it, which start_input
// empties itself instead of resetting.
inline bool is_memory_module(const RegisteredState& entry) {
  return entry.name == "game_memory" || entry.name == "system_memory";
}

inline InputReset sort_modules(UntouchedModules untouched) {
  reset_all_state();
  InputReset modules;
  for (const RegisteredState& entry : registered_states()) {
    if (is_memory_module(entry)) continue;
    if (std::find(untouched.begin(), untouched.end(), entry.name) == untouched.end())
      modules.reset.push_back(&entry);
    else
      modules.untouched.emplace_back(&entry, state_digest(entry));
  }
  if (modules.untouched.size() != untouched.size()) {
    std::fprintf(stderr, "a module the harness leaves untouched is not registered\n");
    std::abort();
  }
  return modules;
}

/// Whether this input is one at which the untouched modules are checked.
inline bool is_checked_input() {
  static uint64_t inputs = 0;
  return inputs++ < 16 || inputs % 4096 == 0;
}

inline void check_untouched(const InputReset& modules, bool checked) {
  if (!checked) return;
  for (const auto& [entry, fresh] : modules.untouched) {
    if (state_digest(*entry) == fresh) continue;
    std::fprintf(stderr, "the fuzzed loader changed module %s, which the harness does not reset\n",
                 entry->name.c_str());
    std::abort();
  }
}

/// Roots the game's files in the scratch directory, once.
inline void set_up_scratch_files() {
  static platform::HeadlessBackend backend;
  static const bool ready = [] {
    platform::set_backend(&backend);
    backend.headless_sound().keep_started(false);  // millions of inputs share it
    // A file system in memory where there is one: replacing a file on a disk
    // made the system flush it at every input, which took most of the time.
    const std::filesystem::path in_memory = "/dev/shm";
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory(in_memory, error) ? in_memory : std::filesystem::temp_directory_path();
    std::string dir = (base / "orveld-fuzz-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) std::abort();
    static const std::filesystem::path scratch = dir;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(scratch, ignored);
    });
    platform::set_file_root(dir);
    return true;
  }();
  (void)ready;
}

/// A game memory block of `bytes` as the system gives it: the last input's
/// block, emptied and zeroed, when it has that size. Taking a new one at
/// every input cost more in page faults than most loaders' work.
inline void fresh_game_memory(int32_t bytes) {
  if (pool_base == nullptr || pool_size != bytes) {
    allocate_game_memory(bytes, bytes);
    return;
  }
  std::memset(pool_base, 0, static_cast<size_t>(bytes));
  pool_blocks = {};
  pool_next_handle = 0;
  pool_free_bytes = pool_size;
}

/// Before each input: every module but the untouched ones back at its start
/// and a game memory block of `memory_bytes`.
inline void start_input(int32_t memory_bytes, UntouchedModules untouched) {
  set_up_scratch_files();
  const std::string root = platform::file_root();
  static const InputReset modules = sort_modules(untouched);
  check_untouched(modules, is_checked_input());
  for (const RegisteredState* entry : modules.reset) entry->reset();  // closes what the last input left open
  platform::set_file_root(root);
  fresh_game_memory(memory_bytes);
}

/// The modules that `set_up` changes from their start, and the untouched
/// ones, are kept between inputs (with their digests after it); the others
/// are reset.
template <typename SetUp>
InputReset sort_modules_after(SetUp set_up, UntouchedModules untouched) {
  reset_all_state();
  std::vector<uint64_t> fresh;
  for (const RegisteredState& entry : registered_states()) fresh.push_back(state_digest(entry));
  if (!set_up()) {
    std::fprintf(stderr, "the set-up before the inputs failed\n");
    std::abort();
  }
  InputReset modules;
  size_t i = 0;
  for (const RegisteredState& entry : registered_states()) {
    const uint64_t now = state_digest(entry);
    if (now == fresh[i++] && std::find(untouched.begin(), untouched.end(), entry.name) == untouched.end())
      modules.reset.push_back(&entry);
    else
      modules.untouched.emplace_back(&entry, now);
  }
  return modules;
}

/// Before each input of a loader that runs over what a costly set-up (such
/// as the start-up load) leaves: `set_up` runs once; at every input
/// `restore(checked)` puts back what the loader changes in the modules the
/// set-up made, every other module but the untouched ones is reset, and the
/// first inputs and every 4096th (`checked`) check that the set-up's and the
/// untouched modules are as the set-up left them.
template <typename SetUp, typename Restore>
void start_input_after(SetUp set_up, Restore restore, UntouchedModules untouched) {
  set_up_scratch_files();
  const std::string root = platform::file_root();
  static const InputReset modules = sort_modules_after(set_up, untouched);
  const bool checked = is_checked_input();
  restore(checked);
  check_untouched(modules, checked);
  for (const RegisteredState* entry : modules.reset) entry->reset();
  platform::set_file_root(root);
}

inline void write_input_file(const std::string& name, const std::vector<uint8_t>& bytes) {
  fixtures::write_data_file(platform::file_root(), name, bytes);
}

}  // namespace orveld::fuzz
