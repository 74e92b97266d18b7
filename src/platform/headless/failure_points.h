#pragma once
// Injected failures of the headless back-end: a named call fails the next n
// times it is made.

#include <map>
#include <string>
#include <string_view>

namespace platform {

class FailurePoints {
 public:
  /// Makes the next `times` calls of `name` fail.
  void fail(std::string_view name, int times = 1) { pending_[std::string(name)] += times; }
  /// True (and one failure used up) when a failure of `name` is pending.
  bool should_fail(std::string_view name) {
    auto it = pending_.find(std::string(name));
    if (it == pending_.end() || it->second <= 0) return false;
    --it->second;
    return true;
  }
  void clear() { pending_.clear(); }

 private:
  std::map<std::string, int, std::less<>> pending_;
};

}  // namespace platform
