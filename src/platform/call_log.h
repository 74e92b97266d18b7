#pragma once
// A log of calls that have no other visible effect yet: the devices of the
// headless back-end and the stand-ins of modules still to be written note
// themselves here, so tests can check what was called and in which order.
//
// Nothing is kept unless a CallLogRecording is alive: the game, the headless
// runner and the fuzzers run for as long as they like without the log
// growing; the tests that read it hold a recording for their duration.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Appends one entry while a recording is alive; otherwise does nothing.
void log_call(std::string_view entry);
/// Every entry since the last clear, oldest first.
const std::vector<std::string>& call_log();
/// Empties the log.
void clear_call_log();
/// Called with every recorded entry (tests use it to act in the middle of a
/// call sequence, e.g. when the second world step begins).
void set_call_observer(std::function<void(const std::string&)> observer);

/// Turns the log on for its lifetime; the last one to go turns it off and
/// empties it.
class CallLogRecording {
 public:
  CallLogRecording();
  ~CallLogRecording();
  CallLogRecording(const CallLogRecording&) = delete;
  CallLogRecording& operator=(const CallLogRecording&) = delete;
};

}  // namespace platform
