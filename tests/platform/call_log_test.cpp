// The call log keeps entries only while a recording is alive.

#include "platform/call_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(CallLog, KeepsNothingOutsideARecordingAndForgetsWhenTheLastOneEnds) {
  std::vector<std::string> seen;
  set_call_observer([&](const std::string& e) { seen.push_back(e); });
  log_call("before");
  EXPECT_TRUE(call_log().empty());
  {
    CallLogRecording outer;
    log_call("a");
    {
      CallLogRecording inner;
      log_call("b");
    }
    log_call("c");  // the outer recording still holds
    EXPECT_EQ(call_log(), (std::vector<std::string>{"a", "b", "c"}));
  }
  EXPECT_TRUE(call_log().empty());
  log_call("after");
  EXPECT_TRUE(call_log().empty());
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
  set_call_observer(nullptr);
}

}  // namespace
}  // namespace platform
