#pragma once
// Shared helpers for the tests: a clean state per test, the headless
// back-end installed, and a scratch directory that the game's file access
// is pointed at.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/state_registry.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"

namespace orveld::test {

/// A name for a parameterised test's case from its description: the words
/// capitalised and joined, other characters dropped ("a wall" gives "AWall").
std::string case_name(std::string_view description);

/// A fresh, empty directory under the system temp dir, removed afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  /// Writes bytes to a file below the directory (parents created); a failed
  /// write throws.
  void write(const std::string& name, const std::vector<uint8_t>& bytes) const;
  std::vector<uint8_t> read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

/// Base fixture: a fresh headless back-end, every subsystem reset, file
/// access rooted in a scratch dir.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::set_backend(&backend);
    reset_all_state();
    platform::set_file_root(dir.path().string());
  }
  void TearDown() override {
    reset_all_state();  // closes what the test left open
    platform::limit_file_writes(-1);
    platform::set_file_root("");
    platform::set_backend(nullptr);
  }
  ScratchDir dir;
  platform::HeadlessBackend backend;
};

}  // namespace orveld::test
