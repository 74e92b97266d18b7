#pragma once
// A test fixture that checks the request a loader makes when it gives up
// (every test starts with none: the reset clears it).

#include <gtest/gtest.h>

#include "services/shutdown_request.h"
#include "test_support.h"

namespace orveld::test {

class ShutdownCaptureTest : public GameTest {
 protected:
  /// A fatal request (code 16) with exactly this message.
  static void expect_shutdown(const char* message) {
    EXPECT_EQ(quit_requested, 1);
    EXPECT_EQ(fatal_code, 16);
    EXPECT_STREQ(fatal_message, message);
  }
};

}  // namespace orveld::test
