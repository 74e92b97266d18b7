#pragma once
// Whole tables of stored records, read from and written to byte images.
//
// Every record type provides read_record(ByteReader&, R&) and
// write_record(ByteWriter&, const R&), which move it field by field. The
// helpers here move a fixed-size table of such records in order, the way
// the game's files hold them: each record right behind the one before it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "common/byte_io.h"

namespace orveld {

/// Plain integers as table entries (the word lists of the quest file).
inline void read_record(ByteReader& in, uint16_t& value) { value = in.u16(); }
inline void write_record(ByteWriter& out, uint16_t value) { out.u16(value); }
inline void read_record(ByteReader& in, uint8_t& value) { value = in.u8(); }
inline void write_record(ByteWriter& out, uint8_t value) { out.u8(value); }

/// The part of a file image from `offset` on (empty past its end): where a
/// table of the file starts.
inline std::span<const uint8_t> bytes_from(std::span<const uint8_t> bytes, size_t offset) {
  return offset < bytes.size() ? bytes.subspan(offset) : std::span<const uint8_t>{};
}

/// The stored size of one record of type R (its packed size).
template <typename R>
inline constexpr size_t kStoredSize = sizeof(R);

/// Writes every record of a table in order.
template <typename R, size_t N>
void write_table(ByteWriter& out, const std::array<R, N>& table) {
  for (const R& record : table) write_record(out, record);
}

/// Reads a table from the front of `bytes`, record by record. When the bytes
/// run out part-way, the records they do not reach keep their old contents
/// and the record they end inside takes only the bytes present (the game
/// reads its files without checking for short reads, and a short file must
/// not zero what it does not cover). Returns the number of bytes consumed.
template <typename R, size_t N>
size_t read_table_prefix(std::span<const uint8_t> bytes, std::array<R, N>& table) {
  constexpr size_t kSize = kStoredSize<R>;
  const size_t available = std::min(bytes.size(), kSize * N);
  const size_t whole = available / kSize;
  ByteReader in(bytes.first(whole * kSize));
  if constexpr (std::is_same_v<R, uint8_t>) {
    // A table of bytes is the file's bytes as they stand: one copy instead of
    // a checked read per byte over the map's light tables.
    in.bytes(table.data(), whole);
    return available;
  }
  for (size_t i = 0; i < whole; ++i) read_record(in, table[i]);
  const size_t tail = available - whole * kSize;
  if (tail > 0) {
    // Lay the bytes present over the record's current image.
    std::vector<uint8_t> image;
    ByteWriter out(image);
    write_record(out, table[whole]);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(whole * kSize), tail, image.begin());
    ByteReader patched(image);
    read_record(patched, table[whole]);
  }
  return available;
}

}  // namespace orveld
