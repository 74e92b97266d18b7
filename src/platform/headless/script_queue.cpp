/*
 * Keeps the script's pending events in two deques, by tick and by clock, each event stamped with
 * the order it was added. Adding only marks the queues unsorted; the next take_due or next_ms
 * sorts them, so many adds cost one sort. take_due then repeatedly takes the earlier-added of the
 * two due fronts.
 */
#include "platform/headless/script_queue.h"

#include <algorithm>

namespace platform {

void ScriptQueue::add(const ScriptEvent& event) {
  auto& queue = event.when == ScriptEvent::When::at_tick ? by_tick_ : by_ms_;
  // The stamp is what breaks ties between the two queues.
  queue.push_back({event, added_++});
  unsorted_ = true;
}

void ScriptQueue::sort_added(uint32_t now) {
  if (!unsorted_) return;
  unsorted_ = false;
  std::stable_sort(by_tick_.begin(), by_tick_.end(),
                   [](const Pending& a, const Pending& b) { return a.event.at < b.event.at; });
  // The clock wraps: its moments are ordered by their distance from now, an
  // order that moving on keeps.
  auto from_now = [now](const Pending& p) { return static_cast<int32_t>(p.event.at - now); };
  std::stable_sort(by_ms_.begin(), by_ms_.end(),
                   [&](const Pending& a, const Pending& b) { return from_now(a) < from_now(b); });
}

void ScriptQueue::take_due(uint32_t ticks, uint32_t now,
                           const std::function<void(const ScriptEvent&)>& take) {
  sort_added(now);
  auto tick_due = [&] { return !by_tick_.empty() && by_tick_.front().event.at <= ticks; };
  auto ms_due = [&] {
    // A signed difference, so an event stays due after the clock passes 2^32 and wraps.
    return !by_ms_.empty() && static_cast<int32_t>(now - by_ms_.front().event.at) >= 0;
  };
  for (;;) {
    const bool tick = tick_due();
    const bool ms = ms_due();
    if (!tick && !ms) return;
    auto& queue =
        tick && (!ms || by_tick_.front().order < by_ms_.front().order) ? by_tick_ : by_ms_;
    // Copied before the pop, which destroys the front element.
    const ScriptEvent event = queue.front().event;
    queue.pop_front();
    take(event);
  }
}

std::optional<uint32_t> ScriptQueue::next_ms(uint32_t now) {
  sort_added(now);
  if (by_ms_.empty()) return std::nullopt;
  // The raw clock time, not its distance from now.
  return by_ms_.front().event.at;
}

}  // namespace platform
