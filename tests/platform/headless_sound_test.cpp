// The headless sound device's record of started effects.

#include "platform/headless/headless_sound.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

// Turning the record off does not stop playback: the looped play still starts and is_playing
// reports it, but started() keeps only the one entry made before the switch.
TEST(HeadlessSoundRecord, StartedEffectsAreKeptUnlessALongRunTurnsTheRecordOff) {
  FailurePoints failures;
  const uint32_t now = 0;
  HeadlessSound sound(failures, now);
  ASSERT_TRUE(sound.create());
  const std::vector<uint8_t> samples(8, 1);
  // The buffer holds eight bytes at 22050 a second; the record must keep a copy of the eight bytes
  // of value 1 written into it.
  const SoundBuffer buffer = sound.create_buffer(8, 22050);
  ASSERT_TRUE(sound.write_buffer(buffer, samples.data(), 8));
  ASSERT_TRUE(sound.play(buffer, false));
  ASSERT_EQ(sound.started().size(), 1u);
  EXPECT_EQ(sound.started()[0].samples, samples);

  sound.keep_started(false);
  EXPECT_TRUE(sound.play(buffer, true));  // still plays, only goes unrecorded
  EXPECT_TRUE(sound.is_playing(buffer));
  EXPECT_EQ(sound.started().size(), 1u);
}

}  // namespace
}  // namespace platform
