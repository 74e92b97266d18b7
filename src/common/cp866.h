#pragma once
// Code page 866, the single-byte Cyrillic code page of every text the game
// stores or draws.
//
// Texts are written in the source as UTF-8 and turned into code page 866
// bytes at compile time with the _cp866 literal:
//
//   constexpr auto kShovel = u8"Лопата"_cp866;   // std::array<char, 7>, NUL-ended
//
// A character without a code page 866 byte does not compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orveld {

/// Unicode code points of the bytes 0x80..0xFF.
inline constexpr std::array<char32_t, 128> kCp866High = {
    // 0x80..0x9F: А..Я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A,
    0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425,
    0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    // 0xA0..0xAF: а..п
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A,
    0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    // 0xB0..0xDF: shades and box drawing
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551,
    0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
    0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568,
    0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588,
    0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0..0xEF: р..я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A,
    0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    // 0xF0..0xFF
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7,
    0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

namespace cp866_detail {

struct Decoded {
  char32_t code;
  size_t length;
};

constexpr Decoded decode_utf8(const char8_t* s, size_t i) {
  const unsigned b = s[i];
  if (b < 0x80) return {b, 1};
  if ((b & 0xE0) == 0xC0) return {((b & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu), 2};
  if ((b & 0xF0) == 0xE0)
    return {((b & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu), 3};
  return {((b & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) |
              (s[i + 3] & 0x3Fu),
          4};
}

/// The code page 866 byte of a code point; -1 when it has none.
constexpr int encode_code_point(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  for (size_t i = 0; i < kCp866High.size(); ++i)
    if (kCp866High[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

template <size_t N>
struct Utf8Literal {
  char8_t text[N]{};
  consteval Utf8Literal(const char8_t (&s)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  consteval size_t code_points() const {
    size_t n = 0;
    for (size_t i = 0; i + 1 < N; i += decode_utf8(text, i).length) ++n;
    return n;
  }
};

}  // namespace cp866_detail

/// u8"текст"_cp866: the text as NUL-ended code page 866 bytes.
template <cp866_detail::Utf8Literal S>
consteval auto operator""_cp866() {
  std::array<char, S.code_points() + 1> out{};
  size_t o = 0;
  for (size_t i = 0; i + 1 < sizeof(S.text); ) {
    const auto d = cp866_detail::decode_utf8(S.text, i);
    const int byte = cp866_detail::encode_code_point(d.code);
    if (byte < 0) throw "character has no code page 866 byte";
    out[o++] = static_cast<char>(byte);
    i += d.length;
  }
  return out;
}

/// The bytes of a _cp866 literal as a string view (without the NUL).
template <size_t N>
constexpr std::string_view cp866_view(const std::array<char, N>& a) {
  return std::string_view(a.data(), N - 1);
}

/// Converts code page 866 bytes to UTF-8, for logs and the terminal.
std::string cp866_to_utf8(std::string_view bytes);

}  // namespace orveld
