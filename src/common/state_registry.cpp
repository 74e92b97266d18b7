/*
 * Keeps one name-sorted list of registrations, filled by StateEntry constructors during static
 * initialisation. It runs every reset in that order and hashes one module's state with an FNV-1a
 * StateDigest.
 */
#include "common/state_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace orveld {
namespace {

// Built on first use: registrations run during static initialisation, in
// whatever order the objects were linked.
std::vector<RegisteredState>& registry() {
  static std::vector<RegisteredState> entries;
  return entries;
}

}  // namespace

void StateDigest::add_bytes(const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) {
    hash_ ^= bytes[i];
    // This is the FNV-1a step: xor each byte in, then multiply by the 64-bit FNV prime.
    hash_ *= 0x100000001B3ull;
  }
}

void StateDigest::add_address(const void* address, const void* base) {
  // The set flag goes in first, so a null address and an offset of zero hash differently.
  add(static_cast<uint8_t>(address != nullptr));
  if (address != nullptr && base != nullptr)
    add(reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(base));
}

void StateDigest::add_string(std::string_view text) {
  // The length goes in before the bytes, so "ab" then "c" and "a" then "bc" give different
  // digests.
  add(static_cast<uint64_t>(text.size()));
  add_bytes(text.data(), text.size());
}

StateEntry::StateEntry(const char* name, StateReset reset, StateDigestFunction digest) {
  std::vector<RegisteredState>& entries = registry();
  // The first entry not below the name is where inserting keeps the list sorted.
  const auto at = std::lower_bound(entries.begin(), entries.end(), std::string_view(name),
                                   [](const RegisteredState& e, std::string_view n) { return e.name < n; });
  if (at != entries.end() && at->name == name) {
    // Two modules under one name would reset and compare as one.
    std::fprintf(stderr, "state registered twice: %s\n", name);
    std::abort();
  }
  entries.insert(at, RegisteredState{name, reset, digest});
}

std::span<const RegisteredState> registered_states() { return registry(); }

void reset_all_state() {
  // The resets run in name order from the sorted list.
  for (const RegisteredState& entry : registry()) entry.reset();
}

uint64_t state_digest(const RegisteredState& entry) {
  StateDigest digest;
  entry.digest(digest);
  return digest.value();
}

}  // namespace orveld
