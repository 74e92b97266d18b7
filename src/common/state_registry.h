#pragma once
// Every module that keeps state registers it here once, beside its own
// globals: how to put it back to its start-of-program values and how to fold
// it into a digest, so that the whole game can be reset, and compared, module
// by module. A module adds one line at namespace scope in its .cpp:
//
//   const StateEntry kState{"party", reset_party, digest_party};
//
// Entries are kept sorted by name, never in link order, so every reset and
// every digest runs in the same order on every build. Each reset touches its
// own module's state only, so the order never changes the result.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace orveld {

/// A running 64-bit FNV-1a hash of a module's state.
class StateDigest {
 public:
  void add_bytes(const void* data, size_t size);

  /// A value hashed as its bytes: only types without padding bytes, where
  /// equal values have equal bytes, and packed records (byte-aligned, so
  /// without padding), whose bytes are their stored form. Hash other
  /// structs field by field.
  template <typename T>
  void add(const T& value) {
    static_assert(!std::is_pointer_v<T>, "addresses differ between runs: use add_address");
    static_assert(std::is_trivially_copyable_v<T> &&
                      (std::has_unique_object_representations_v<T> || alignof(T) == 1),
                  "a type with padding bytes: add its fields one by one");
    add_bytes(&value, sizeof value);
  }
  template <typename... T>
  void add_all(const T&... values) {
    (add(values), ...);
  }
  /// An address as its offset from `base` (the block it points into), or as
  /// only whether it is set when no base is given.
  void add_address(const void* address, const void* base = nullptr);
  void add_string(std::string_view text);

  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

using StateReset = void (*)();
using StateDigestFunction = void (*)(StateDigest&);

/// One module's registration; define one at namespace scope in its .cpp.
struct StateEntry {
  StateEntry(const char* name, StateReset reset, StateDigestFunction digest);
};

struct RegisteredState {
  std::string name;
  StateReset reset;
  StateDigestFunction digest;
};

/// Every registered module, sorted by name.
std::span<const RegisteredState> registered_states();

/// Puts every registered module back to its start-of-program values, in
/// name order: the one reset that tests, tools and the program use.
void reset_all_state();

/// The digest of one module's state as it is now.
uint64_t state_digest(const RegisteredState& entry);

}  // namespace orveld
