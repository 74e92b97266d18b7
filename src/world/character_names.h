#pragma once
// The names of characters: the kind names of creatures, the personal names
// of people and the bynames some of them carry. Every row is a zero-ended
// code page 866 text in a fixed field.

#include <array>
#include <cstddef>
#include <cstdint>

namespace orveld {

inline constexpr int kCreatureNameCount = 20;   // creature letters 'A' to 'T'
inline constexpr int kPersonalNameCount = 171;  // row 0 empty
inline constexpr int kBynameCount = 20;         // row 0: none
inline constexpr std::size_t kCreatureNameSize = 20;
inline constexpr std::size_t kPersonalNameSize = 16;  // personal names and bynames
inline constexpr int kClassNameCount = 6;  // row 0 empty, then the classes 1 to 5

/// By creature letter - 'A'.
extern const std::array<std::array<char, kCreatureNameSize>, kCreatureNameCount> creature_names;
/// By a character's `name`.
extern const std::array<std::array<char, kPersonalNameSize>, kPersonalNameCount> personal_names;
/// By a character's `byname`.
extern const std::array<std::array<char, kPersonalNameSize>, kBynameCount> bynames;
/// By a human's class (`character_class`, which gives 0 for no class).
extern const std::array<std::array<char, kPersonalNameSize>, kClassNameCount> class_names;

}  // namespace orveld
