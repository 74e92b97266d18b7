#pragma once
// The path search's queue: cells waiting to be expanded, first in first out.
//
// It starts as a ring of 4096 entries and doubles when full instead of
// overwriting entries not yet taken, so a crowded wave loses nothing; below
// 4096 pending cells it behaves exactly as a plain ring of that size.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orveld {

/// A cell waiting in the wave, with the cost it was reached with.
struct Pending {
  int16_t row;
  int16_t col;
  int32_t cost;
};

class WaveQueue {
 public:
  static constexpr size_t kInitialSize = 4096;

  void clear() { read_ = write_ = count_ = 0; }
  bool empty() const { return count_ == 0; }
  size_t size() const { return count_; }
  size_t capacity() const { return ring_.size(); }

  void push(Pending p) {
    if (count_ == ring_.size()) grow();
    ring_[write_] = p;
    write_ = (write_ + 1) & (ring_.size() - 1);
    ++count_;
  }

  /// The oldest entry; the queue must not be empty.
  Pending pop() {
    const Pending p = ring_[read_];
    read_ = (read_ + 1) & (ring_.size() - 1);
    --count_;
    return p;
  }

 private:
  // Doubles the ring (a power of two), keeping the entries in order.
  void grow() {
    std::vector<Pending> bigger(ring_.empty() ? kInitialSize : ring_.size() * 2);
    for (size_t i = 0; i < count_; ++i) bigger[i] = ring_[(read_ + i) & (ring_.size() - 1)];
    ring_ = std::move(bigger);
    read_ = 0;
    write_ = count_;
  }

  std::vector<Pending> ring_;
  size_t read_ = 0;
  size_t write_ = 0;
  size_t count_ = 0;
};

}  // namespace orveld
