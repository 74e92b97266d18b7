// Sound effects: the device's set-up and release, and the refusals, channel
// reclaiming and pitch of play_sound_effect on the headless device.

#include "services/sound_effects.h"

#include <gtest/gtest.h>

#include "common/random.h"
#include "platform/call_log.h"
#include "services/options.h"
#include "services/sound_clips.h"
#include "sound_test_support.h"
#include "test_support.h"

namespace orveld {
namespace {

// Every test starts with all sounds playable and the started list emptied, so only its own plays
// are counted.
class SoundEffects : public test::GameTest {
 protected:
  // Being a member, it is built before SetUp runs, so calls made during SetUp are in the log the
  // tests read.
  platform::CallLogRecording call_log_on;  // these tests read the call log
  void SetUp() override {
    GameTest::SetUp();
    test::make_every_sound_playable();
    sound().clear_started();
  }
  platform::HeadlessSound& sound() { return backend.headless_sound(); }
  // Milliseconds clip `id` lasts at 22050 samples per second (id + 1 samples).
  static uint32_t clip_ms(int32_t id) { return static_cast<uint32_t>((id + 1) * 1000 / 22050 + 1); }
};

TEST_F(SoundEffects, SetUpGivesThePrimaryBufferEachFormatAndKeepsTheLast) {
  EXPECT_TRUE(sound_device);
  EXPECT_TRUE(primary_sound_buffer);
  // Three primary formats are set in turn; the primary ends at 25050, the last one set.
  EXPECT_EQ(sound().primary_rate(), 25050);
  std::vector<std::string> formats;
  for (const auto& e : platform::call_log())
    if (e.rfind("sound.primary_format", 0) == 0) formats.push_back(e);
  EXPECT_EQ(formats, (std::vector<std::string>{"sound.primary_format 22050", "sound.primary_format 19050",
                                               "sound.primary_format 25050"}));
}

TEST_F(SoundEffects, AFailedSetUpLeavesTheGameSilent) {
  for (const char* step : {"sound.create", "sound.exclusive", "sound.primary_format"}) {
    SCOPED_TRACE(step);
    // Each round starts from a released device, so set-up runs again with only its one failing
    // step.
    release_direct_sound();
    backend.failures().fail(step);
    EXPECT_EQ(set_up_direct_sound(main_window), 0);
    EXPECT_FALSE(sound_device);
    EXPECT_FALSE(sound().created());
    EXPECT_EQ(play_sound_effect(SOUND_CLICK, 0, 0, 0), 0);
  }
  EXPECT_TRUE(sound().started().empty());
}

TEST_F(SoundEffects, RefusalsComeFirstAndDrawNoRandomNumber) {
  struct Case {
    const char* name;
    int32_t id;
    int32_t volume;
    void (*prepare)();
  };
  const Case cases[] = {
      {"no device", SOUND_STRIKE, 0, [] { sound_device = false; }},
      {"effects switched off", SOUND_STRIKE, 0, [] { option_sound_effects = 0; }},
      {"quieter than -4000", SOUND_STRIKE, -4001, [] {}},
      {"no samples in the file", SOUND_STRIKE, 0, [] { sounds_res_directory[SOUND_STRIKE].size = 1; }},
      {"not loaded yet", SOUND_STRIKE, 0, [] { sound_data[SOUND_STRIKE] = kNoClip; }},
      {"an id below the table", -1, 0, [] {}},
      {"an id past the table", 1000, 0, [] {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each case starts from a fully playable state, so only its own prepare step can cause the
    // refusal.
    test::make_every_sound_playable();
    k.prepare();
    const uint32_t before = random_state();
    EXPECT_EQ(play_sound_effect(k.id, k.volume, 0, 0), 0);
    // An unchanged random state shows the refusal came before any pitch was drawn.
    EXPECT_EQ(random_state(), before);
    release_direct_sound();
  }
  EXPECT_TRUE(sound().started().empty());
}

TEST_F(SoundEffects, TheQuietestEffectThatPlaysIsMinus4000) {
  EXPECT_EQ(play_sound_effect(SOUND_CLICK, -4000, -300, 0), 1);
  EXPECT_EQ(play_sound_effect(SOUND_CLICK, -4001, 0, 0), 0);
  EXPECT_EQ(test::heard_effects(sound()), (std::vector<test::HeardEffect>{{SOUND_CLICK, -4000, -300, false}}));
  // The buffer holds its own copy of the clip.
  EXPECT_EQ(sound().started()[0].samples.size(), 2u * (SOUND_CLICK + 1));
}

TEST_F(SoundEffects, FortyFiveAtOnceAndFinishedOnesAreReclaimedAtTheNextPlay) {
  // Each play returns how many channels are now sounding, 1 up to kMaxSoundChannels.
  for (int32_t n = 1; n <= kMaxSoundChannels; ++n) ASSERT_EQ(play_sound_effect(SOUND_CLICK, 0, 0, 0), n);
  const uint32_t before = random_state();
  EXPECT_EQ(play_sound_effect(SOUND_STRIKE, 0, 0, 0), 0);  // the 46th: refused before its pitch
  EXPECT_EQ(random_state(), before);
  EXPECT_EQ(sound().buffer_count(), kMaxSoundChannels);

  // With effects off nothing is reclaimed either: the refusal comes first.
  backend.advance(clip_ms(SOUND_CLICK));
  // The clicks have ended by now, but with effects off the call is refused before finished
  // channels are reclaimed, so the count stays full.
  option_sound_effects = 0;
  EXPECT_EQ(play_sound_effect(SOUND_CLICK, 0, 0, 0), 0);
  EXPECT_EQ(sound().buffer_count(), kMaxSoundChannels);

  // Every click has ended: all are reclaimed and the new one is the only channel.
  option_sound_effects = 1;
  // Id 999 is inside the table; reclaiming every finished click leaves this one as channel 1.
  EXPECT_EQ(play_sound_effect(999, 0, 0, 0), 1);
  EXPECT_EQ(sound().buffer_count(), 1);
  // A long clip still sounds while a short one started after it has ended.
  EXPECT_EQ(play_sound_effect(SOUND_CLICK, 0, 0, 0), 2);
  backend.advance(clip_ms(SOUND_CLICK));
  // Clip 999 has 1000 samples against the click's SOUND_CLICK+1, so after the click's length only
  // the click is reclaimed and the count returns to 2.
  EXPECT_EQ(play_sound_effect(SOUND_CLICK, 0, 0, 0), 2);
}

TEST_F(SoundEffects, CombatAndWorldSoundsVaryInPitchInterfaceSoundsNever) {
  for (int32_t id : {0, 1, 4, 5, 9, 12, 19, 31}) EXPECT_FALSE(sound_pitch_varies(id)) << id;
  for (int32_t id : {2, 3, 6, 7, 8, 32, 56, 256, 999}) EXPECT_TRUE(sound_pitch_varies(id)) << id;

  for (int i = 0; i < 20; ++i) {
    const uint32_t before = random_state();
    ASSERT_GT(play_sound_effect(SOUND_CLICK, 0, 0, 0), 0);
    // The click's pitch never varies, so it draws nothing and plays at 22050.
    EXPECT_EQ(random_state(), before);
    EXPECT_EQ(sound().started().back().rate, 22050);

    // Reseeding lets the test draw the number the strike will draw, then rewinds so the strike
    // draws the same one; its rate is kEffectRates at that number mod 3.
    random_seed(before);
    const int32_t draw = random_next();
    random_seed(before);
    ASSERT_GT(play_sound_effect(SOUND_STRIKE, 0, 0, 0), 0);
    EXPECT_EQ(sound().started().back().rate, kEffectRates[draw % 3]);
    // One second outlasts both clips, so each round's channels are finished and reclaimed by the
    // next round's plays.
    backend.advance(1000);
  }
}

TEST_F(SoundEffects, AFailedStartLeavesTheChannelsAsTheyWere) {
  ASSERT_EQ(play_sound_effect(SOUND_CLICK, 0, 0, 0), 1);
  for (const char* step : {"sound.create_buffer", "sound.write", "sound.play"}) {
    SCOPED_TRACE(step);
    // Each failing step leaves the earlier click as the only channel and no extra buffer behind.
    backend.failures().fail(step);
    EXPECT_EQ(play_sound_effect(SOUND_CLICK, 0, 0, 0), 0);
    EXPECT_EQ(sound_channel_count, 1);
    EXPECT_EQ(sound().buffer_count(), 1);
  }
  // A channel whose state cannot be asked counts as finished.
  backend.failures().fail("sound.status");
  // The earlier click's state cannot be read, so it is reclaimed and the new effect, looping
  // because the fourth argument is 1, becomes channel 1.
  EXPECT_EQ(play_sound_effect(SOUND_CLICK, 0, 0, 1), 1);
  EXPECT_TRUE(sound().started().back().loop);
}

TEST_F(SoundEffects, ReleaseStopsEveryEffectThenTheDevice) {
  play_sound_effect(SOUND_CLICK, 0, 0, 1);
  play_sound_effect(SOUND_CLICK, 0, 0, 0);
  // Stops the looping and the one-shot effect, then the device, so no channels or buffers remain
  // and later plays are refused.
  release_direct_sound();
  EXPECT_EQ(sound_channel_count, 0);
  EXPECT_EQ(sound().buffer_count(), 0);
  EXPECT_FALSE(sound().created());
  EXPECT_FALSE(sound_device);
  EXPECT_EQ(play_sound_effect(SOUND_CLICK, 0, 0, 0), 0);
}

}  // namespace
}  // namespace orveld
