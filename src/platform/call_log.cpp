/*
 * Keeps the call log as a vector of strings, filled only while the count of live CallLogRecording
 * objects is above zero, and registers it with the state registry for reset and digest.
 */
#include "platform/call_log.h"

#include "common/state_registry.h"

namespace platform {
namespace {
std::vector<std::string> g_log;
std::function<void(const std::string&)> g_observer;
int g_recordings = 0;
}  // namespace

void log_call(std::string_view entry) {
  if (g_recordings == 0) return;
  g_log.emplace_back(entry);
  if (g_observer) g_observer(g_log.back());
}
const std::vector<std::string>& call_log() { return g_log; }
void clear_call_log() { g_log.clear(); }
void set_call_observer(std::function<void(const std::string&)> observer) {
  g_observer = std::move(observer);
}

CallLogRecording::CallLogRecording() { ++g_recordings; }
// Only the last recording to end clears the log, so nested recordings share their entries.
CallLogRecording::~CallLogRecording() {
  if (--g_recordings == 0) clear_call_log();
}

namespace {

void reset_call_log() {
  clear_call_log();
  g_observer = nullptr;
}

void digest_state(orveld::StateDigest& d) {
  for (const std::string& e : g_log) d.add_string(e);
  d.add(static_cast<uint8_t>(g_observer != nullptr));
}

const orveld::StateEntry kState{"call_log", reset_call_log, digest_state};

}  // namespace

}  // namespace platform
