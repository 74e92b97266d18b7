#pragma once
// The pending events of the input script, in the order they fall due.
//
// Events by tick and by the clock wait in two queues, each sorted by its
// time (script order among equal times), so finding what is due costs
// nothing for the events still far ahead, however long the script.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "platform/headless/input_script.h"

namespace platform {

class ScriptQueue {
 public:
  void add(const ScriptEvent& event);
  /// Hands every event that is due after `ticks` ticks at clock `now` to
  /// `take`, each queue in time order; between the two, and among events of
  /// one time, in script order.
  void take_due(uint32_t ticks, uint32_t now, const std::function<void(const ScriptEvent&)>& take);
  /// The time of the next event by the clock, as seen from `now`.
  std::optional<uint32_t> next_ms(uint32_t now);

 private:
  struct Pending {
    ScriptEvent event;
    uint64_t order;  // the place in the script
  };
  /// Sorts what was added since the last look.
  void sort_added(uint32_t now);

  std::deque<Pending> by_tick_;
  std::deque<Pending> by_ms_;
  uint64_t added_ = 0;
  bool unsorted_ = false;
};

}  // namespace platform
