/*
 * Implements the shared test helpers: case_name builds an identifier from a description, and
 * ScratchDir owns a fresh temp directory for its lifetime, creating it on construction, deleting
 * it with its contents on destruction, and reading, writing and checking files by names relative
 * to it.
 */
#include "test_support.h"

#include <cctype>
#include <fstream>
#include <random>

#include "fixtures/data_file.h"

namespace orveld::test {

std::string case_name(std::string_view description) {
  std::string name;
  bool word_start = true;
  // A letter after a non-alphanumeric character, or at the start, is upper-cased, so "a wall!"
  // gives "AWall".
  for (char ch : description) {
    const bool alnum = std::isalnum(static_cast<unsigned char>(ch)) != 0;
    if (alnum) name += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
    word_start = !alnum;
  }
  return name;
}

ScratchDir::ScratchDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  // Draws new random suffixes until create_directory reports it made a new directory, so an
  // existing one is never reused.
  for (;;) {
    path_ = base / ("orveld-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
}

ScratchDir::~ScratchDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void ScratchDir::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  fixtures::write_data_file(path_, name, bytes);
}

std::vector<uint8_t> ScratchDir::read(const std::string& name) const {
  // A missing file yields an empty vector, since the failed stream gives no characters.
  std::ifstream in(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool ScratchDir::exists(const std::string& name) const {
  return std::filesystem::exists(path_ / name);
}

}  // namespace orveld::test
