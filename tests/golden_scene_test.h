#pragma once
// The fixture shared by the golden-frame suites: each case names a fixture
// scene, a layout and a pixel format, and the test is named after the golden.

#include <gtest/gtest.h>

#include <string>

#include "fixtures/scene_kit.h"
#include "golden_frame.h"
#include "test_support.h"

namespace orveld::test {

class GoldenSceneTest : public GameTest, public ::testing::WithParamInterface<GoldenCase> {
 protected:
  fixtures::SceneData data;
};

/// The test's name: the golden's file name.
inline std::string golden_case_name(const ::testing::TestParamInfo<GoldenCase>& info) {
  return golden_name(info.param);
}

}  // namespace orveld::test
