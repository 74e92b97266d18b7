#pragma once
// Bounds-checked little-endian reading and writing of stored records.
//
// Every file layout of the game is a raw little-endian image of packed
// records. All of them go through these two classes: a read past the end
// of the buffer never touches memory outside it; it fails, leaves the
// destination zero, and marks the reader so the caller can see it.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace orveld {

class ByteReader {
 public:
  ByteReader() = default;
  explicit ByteReader(std::span<const uint8_t> bytes) : data_(bytes) {}
  ByteReader(const void* data, size_t size)
      : data_(static_cast<const uint8_t*>(data), size) {}

  /// True while no read has run past the end.
  bool ok() const { return ok_; }
  size_t position() const { return pos_; }
  size_t size() const { return data_.size(); }
  // Always inlined: under the sanitizers the compiler otherwise makes a call
  // of every field read, and the loaders of large files read hundreds of
  // thousands of fields.
  [[gnu::always_inline]] size_t remaining() const { return data_.size() - pos_; }

  /// Moves to an absolute position; a position past the end fails.
  bool seek(size_t pos) {
    if (pos > data_.size()) return fail();
    pos_ = pos;
    return true;
  }
  bool skip(size_t n) { return n <= remaining() ? seek(pos_ + n) : fail(); }

  [[gnu::always_inline]] uint8_t u8() { return value<uint8_t>(); }
  [[gnu::always_inline]] int8_t i8() { return value<int8_t>(); }
  [[gnu::always_inline]] uint16_t u16() { return value<uint16_t>(); }
  [[gnu::always_inline]] int16_t i16() { return value<int16_t>(); }
  [[gnu::always_inline]] uint32_t u32() { return value<uint32_t>(); }
  [[gnu::always_inline]] int32_t i32() { return value<int32_t>(); }
  [[gnu::always_inline]] float f32() { return value<float>(); }
  [[gnu::always_inline]] double f64() { return value<double>(); }

  /// Copies n raw bytes; on a short buffer copies nothing and zero-fills.
  bool bytes(void* out, size_t n) {
    if (n == 0) return true;  // an empty image has no data pointer to copy from
    if (n > remaining()) {
      std::memset(out, 0, n);
      return fail();
    }
    std::memcpy(out, data_.data() + pos_, n);
    pos_ += n;
    return true;
  }

  /// A view of the next n bytes (empty and failed when short).
  std::span<const uint8_t> view(size_t n) {
    if (n > remaining()) {
      fail();
      return {};
    }
    auto s = data_.subspan(pos_, n);
    pos_ += n;
    return s;
  }

  /// Reads a little-endian integer or IEEE float of type T.
  template <typename T>
  [[gnu::always_inline]] T value() {
    static_assert(std::is_arithmetic_v<T>);
    if (sizeof(T) > remaining()) {
      fail();
      return T{};
    }
    T v;
    std::memcpy(&v, data_.data() + pos_, sizeof(T));  // host is little-endian
    pos_ += sizeof(T);
    return v;
  }

 private:
  bool fail() {
    ok_ = false;
    return false;
  }
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  bool ok_ = true;
};

class ByteWriter {
 public:
  /// Appends to a growing buffer.
  explicit ByteWriter(std::vector<uint8_t>& out) : out_(&out) {}

  void u8(uint8_t v) { value(v); }
  void i8(int8_t v) { value(v); }
  void u16(uint16_t v) { value(v); }
  void i16(int16_t v) { value(v); }
  void u32(uint32_t v) { value(v); }
  void i32(int32_t v) { value(v); }
  void f32(float v) { value(v); }
  void f64(double v) { value(v); }
  void bytes(const void* p, size_t n) {
    if (n == 0) return;
    const size_t at = out_->size();
    out_->resize(at + n);
    std::memcpy(out_->data() + at, p, n);
  }
  void zeros(size_t n) { out_->insert(out_->end(), n, 0); }
  size_t position() const { return out_->size(); }

  template <typename T>
  void value(T v) {
    static_assert(std::is_arithmetic_v<T>);
    uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    bytes(b, sizeof(T));
  }

 private:
  std::vector<uint8_t>* out_;
};

static_assert(std::endian::native == std::endian::little,
              "stored records are read as raw little-endian images");

}  // namespace orveld
