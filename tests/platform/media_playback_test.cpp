// Clips and disc music decoded from files the fixture kit writes: the
// pictures and sound a clip gives and when it is over, damaged clips, the
// names of the track files, and the disc music's plays with their notices.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/clip_writer.h"
#include "platform/media/clip_playback.h"
#include "platform/media/disc_music_player.h"
#include "platform/media/disc_tracks.h"
#include "platform/media/media_decoder.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "test_support.h"

namespace orveld {
namespace {

using platform::media::ClipPlayback;
using platform::media::DiscMusicPlayer;
using platform::media::MediaDecoder;
using platform::media::Picture;

// A sound device that plays only when the test says so.
class FakeSound final : public platform::media::SoundOutput {
 public:
  void queue(const std::vector<int16_t>& samples) override {
    pending += static_cast<int64_t>(samples.size() / 2);
    total += static_cast<int64_t>(samples.size() / 2);
  }
  int64_t queued_frames() override { return pending; }
  void clear() override { pending = 0; }
  void play(int64_t frames) { pending -= std::min(pending, frames); }
  int64_t pending = 0;
  int64_t total = 0;
};

class FakeScreen final : public platform::media::PictureOutput {
 public:
  void show(const Picture& picture) override { shown.push_back(picture); }
  std::vector<Picture> shown;
};

std::unique_ptr<MediaDecoder> clip_decoder(std::vector<uint8_t> bytes) {
  auto decoder = std::make_unique<MediaDecoder>();
  if (!decoder->open_memory(std::move(bytes), MediaDecoder::Streams::picture_and_sound)) return nullptr;
  return decoder;
}

// Plays a clip in steps of 10 ms of clip time until it is over (at most
// 20 s); the time it took, or -1 when it never ended.
int64_t play_to_end(ClipPlayback& playback) {
  for (uint32_t now = 0; now <= 20000; now += 10) {
    playback.advance(now);
    if (playback.finished()) return now;
  }
  return -1;
}

// The 5-6-5 pixel's colour, each channel widened to 8 bits.
fixtures::Rgb colour_of(uint16_t pixel) {
  return {static_cast<uint8_t>((pixel >> 11) << 3), static_cast<uint8_t>(((pixel >> 5) & 63) << 2),
          static_cast<uint8_t>((pixel & 31) << 3)};
}

TEST(ClipPlayback, AClipShowsEachPictureOnTimeAndQueuesItsSoundThenEnds) {
  // Six pictures at 12 a second with half a second of tone: the left half
  // of picture n is red, green or blue by n % 3, the right half white.
  fixtures::ClipSettings settings;
  settings.painter = [](int32_t x, int32_t, int32_t n) {
    if (x >= 32) return fixtures::Rgb{255, 255, 255};
    return n % 3 == 0   ? fixtures::Rgb{255, 0, 0}
           : n % 3 == 1 ? fixtures::Rgb{0, 255, 0}
                        : fixtures::Rgb{0, 0, 255};
  };
  FakeScreen screen;
  FakeSound sound;
  ClipPlayback playback(screen, sound);
  ASSERT_TRUE(playback.start(clip_decoder(fixtures::write_clip(settings)), 1000));
  ASSERT_EQ(screen.shown.size(), 1u);  // the first picture at once
  // Half a second of clip (its pictures' times rounded to the millisecond).
  for (uint32_t now = 1000; now < 1495; now += 5) {
    playback.advance(now);
    ASSERT_FALSE(playback.finished()) << now;
  }
  playback.advance(1505);
  EXPECT_TRUE(playback.finished());

  ASSERT_EQ(screen.shown.size(), 6u);
  for (size_t n = 0; n < screen.shown.size(); ++n) {
    const Picture& p = screen.shown[n];
    EXPECT_EQ(p.time_ms, (static_cast<int64_t>(n) * 1000 + 6) / 12);  // to the nearest ms
    ASSERT_EQ(p.width, 64);
    ASSERT_EQ(p.height, 48);
    const fixtures::Rgb left = colour_of(p.pixels[24 * 64 + 10]);
    const fixtures::Rgb right = colour_of(p.pixels[24 * 64 + 50]);
    const int want = static_cast<int>(n % 3);
    // The encoder's loss leaves the strong channel strong and the others weak.
    EXPECT_GT((want == 0 ? left.r : want == 1 ? left.g : left.b), 180) << n;
    EXPECT_LT((want == 0 ? left.g : left.r), 90) << n;
    EXPECT_GT(std::min({right.r, right.g, right.b}), 200) << n;
  }
  // Half a second of tone at 22050 a second, brought to 44100.
  EXPECT_NEAR(static_cast<double>(sound.total), 22050.0, 64.0);
  EXPECT_EQ(playback.sound_frames_queued(), sound.total);
  playback.stop();
  EXPECT_FALSE(playback.playing());
  EXPECT_FALSE(playback.finished());
  EXPECT_EQ(sound.pending, 0);
}

TEST(ClipPlayback, ANarrowClipsPicturesComeWholeAndAlone) {
  // The scaler stores whole blocks: rows of a narrow picture must not run
  // into the memory after them.
  fixtures::ClipSettings settings;
  settings.width = 6;
  settings.height = 4;
  settings.sound_rate = 0;
  FakeScreen screen;
  FakeSound sound;
  ClipPlayback playback(screen, sound);
  ASSERT_TRUE(playback.start(clip_decoder(fixtures::write_clip(settings)), 0));
  ASSERT_GE(play_to_end(playback), 0);
  ASSERT_EQ(screen.shown.size(), 6u);
  for (const Picture& picture : screen.shown) {
    EXPECT_EQ(picture.width, 6);
    EXPECT_EQ(picture.height, 4);
    EXPECT_EQ(picture.pixels.size(), 24u);
  }
}

TEST(ClipPlayback, ALateClipShowsOnlyTheLatestPictureDue) {
  FakeScreen screen;
  FakeSound sound;
  ClipPlayback playback(screen, sound);
  ASSERT_TRUE(playback.start(clip_decoder(fixtures::write_clip({})), 0));
  EXPECT_TRUE(playback.advance(260));  // pictures 1 to 3 are due: 3 is shown
  ASSERT_EQ(screen.shown.size(), 2u);
  EXPECT_EQ(screen.shown[1].time_ms, 250);
  EXPECT_FALSE(playback.advance(270));
}

TEST(ClipPlayback, AClipWithoutSoundEndsAfterItsLastPicture) {
  fixtures::ClipSettings settings;
  settings.sound_rate = 0;
  settings.pictures = 3;
  FakeScreen screen;
  FakeSound sound;
  ClipPlayback playback(screen, sound);
  ASSERT_TRUE(playback.start(clip_decoder(fixtures::write_clip(settings)), 0));
  EXPECT_NEAR(play_to_end(playback), 250, 10);  // three pictures of 1/12 s
  EXPECT_EQ(screen.shown.size(), 3u);
  EXPECT_EQ(sound.total, 0);
}

TEST(ClipPlayback, SoundLongBeforeTheFirstPictureInTheFileStillStartsTheClip) {
  // Two seconds of sound come before the first picture in the file. An AVI
  // file counts its pictures from the first, so that one shows at once and
  // the second two seconds later.
  fixtures::ClipSettings settings;
  settings.pictures_from_ms = 2000;
  settings.pictures = 2;
  FakeScreen screen;
  FakeSound sound;
  ClipPlayback playback(screen, sound);
  ASSERT_TRUE(playback.start(clip_decoder(fixtures::write_clip(settings)), 0));
  ASSERT_EQ(screen.shown.size(), 1u);
  EXPECT_GE(sound.total, 2 * 44100 - 64);  // the sound read on the way is queued
  EXPECT_GE(play_to_end(playback), 2083);
  EXPECT_EQ(screen.shown.size(), 2u);
}

TEST(ClipPlayback, TheSameClipReadsTheSameFromAFile) {
  test::ScratchDir dir;
  const std::vector<uint8_t> bytes = fixtures::write_clip({});
  dir.write("CLIP.FLM", bytes);
  FakeScreen from_file, from_memory;
  FakeSound sound;
  for (auto* screen : {&from_file, &from_memory}) {
    auto decoder = std::make_unique<MediaDecoder>();
    ASSERT_TRUE(screen == &from_file ? decoder->open_file((dir.path() / "CLIP.FLM").string(),
                                                          MediaDecoder::Streams::picture_and_sound)
                                     : decoder->open_memory(bytes, MediaDecoder::Streams::picture_and_sound));
    ClipPlayback playback(*screen, sound);
    ASSERT_TRUE(playback.start(std::move(decoder), 0));
    ASSERT_GE(play_to_end(playback), 0);
  }
  ASSERT_EQ(from_file.shown.size(), 6u);
  ASSERT_EQ(from_memory.shown.size(), 6u);
  for (size_t n = 0; n < 6; ++n) EXPECT_EQ(from_file.shown[n].pixels, from_memory.shown[n].pixels) << n;
}

// Damage anywhere never stalls or crashes: a clip that cannot be read does
// not start, one damaged further on ends.
TEST(ClipPlayback, ADamagedClipDoesNotStartOrEndsCleanly) {
  const std::vector<uint8_t> whole = fixtures::write_clip({});
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool starts;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, false});
  cases.push_back({"cut to its header", {whole.begin(), whole.begin() + 40}, false});
  std::vector<uint8_t> no_magic = whole;
  std::fill_n(no_magic.begin(), 12, uint8_t{0});
  cases.push_back({"no file signature", no_magic, false});
  fixtures::TrackSettings music;
  cases.push_back({"sound without pictures", fixtures::write_music_track(music), false});
  cases.push_back(
      {"cut in half", {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2)}, true});
  std::vector<uint8_t> scribbled = whole;
  for (size_t i = scribbled.size() / 3; i < scribbled.size() * 2 / 3; ++i)
    scribbled[i] = static_cast<uint8_t>(i * 131);
  cases.push_back({"its middle third scribbled over", scribbled, true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeScreen screen;
    FakeSound sound;
    ClipPlayback playback(screen, sound);
    auto decoder = std::make_unique<MediaDecoder>();
    const bool opened = decoder->open_memory(c.bytes, MediaDecoder::Streams::picture_and_sound);
    const bool started = opened && playback.start(std::move(decoder), 0);
    EXPECT_EQ(started, c.starts);
    if (!started) {
      EXPECT_TRUE(screen.shown.empty());
      continue;
    }
    const int64_t took = play_to_end(playback);
    EXPECT_GE(took, 0);
    EXPECT_LE(took, 600);
    EXPECT_LE(screen.shown.size(), 6u);
  }
}

TEST(DiscTracks, TrackFilesAreFoundByNameAndKindWithoutRegardToCase) {
  test::ScratchDir dir;
  for (const char* name :
       {"TRACK02.OGG", "track03.flac", "Track04.Wav", "TRACK05.mp3", "TRACK6.OGG", "TRACK07.AAC",
        "TRACK08.OGG.BAK", "TRACK09.WAV", "track09.ogg", "TRACKXY.OGG", "NOTES.TXT"})
    dir.write(name, {0});
  dir.write("TRACK10.OGG/inside", {0});  // a directory, not a track
  const platform::media::DiscTracks tracks = platform::media::find_disc_tracks(dir.path().string());
  std::vector<std::string> found;
  for (const auto& [number, path] : tracks)
    found.push_back(std::to_string(number) + " " + std::filesystem::path(path).filename().string());
  EXPECT_EQ(found, (std::vector<std::string>{"2 TRACK02.OGG", "3 track03.flac", "4 Track04.Wav",
                                             "5 TRACK05.mp3", "9 track09.ogg"}));
  EXPECT_TRUE(platform::media::find_disc_tracks((dir.path() / "missing").string()).empty());
}

// A disc of tracks 2 to 5, each a tone of 300 ms (track 3 in FLAC), played
// through a sound device that plays when told.
class DiscTrackPlayer : public test::GameTest {
 protected:
  void SetUp() override {
    test::GameTest::SetUp();
    platform::register_window_class({0, platform::default_window_proc, "", "Test"});
    window = platform::create_window(0, "Test", "Test", 0, 0, 0, 640, 480);
    for (int32_t n = 2; n <= 5; ++n) {
      fixtures::TrackSettings settings;
      settings.format = n == 3 ? fixtures::TrackFormat::flac : fixtures::TrackFormat::wave;
      settings.notes_hz = {200 + 100 * n};
      dir.write("MUSIC/TRACK0" + std::to_string(n) + (n == 3 ? ".FLAC" : ".WAV"),
                fixtures::write_music_track(settings));
    }
  }
  bool open_disc() { return player.open(platform::media::find_disc_tracks((dir.path() / "MUSIC").string())); }
  // Plays the sound in pieces of 10 ms until the music stops (at most a minute).
  void play_out() {
    for (int i = 0; i < 6000 && player.playing(); ++i) {
      player.service();
      sound.play(441);
    }
  }
  // The notices posted so far, as their wparams.
  std::vector<uint32_t> notices() {
    std::vector<uint32_t> found;
    platform::Message m;
    while (platform::peek_message(m)) {
      EXPECT_EQ(m.message, platform::MM_MCINOTIFY);
      EXPECT_EQ(m.window, window);
      found.push_back(m.wparam);
    }
    return found;
  }
  static constexpr int64_t kTrackFrames = 300 * 44100 / 1000;
  FakeSound sound;
  DiscMusicPlayer player{sound};
  platform::WindowHandle window = platform::kNoWindow;
};

TEST_F(DiscTrackPlayer, APlayRunsFromOneTrackToTheStartOfAnotherAndReportsItsEnd) {
  ASSERT_TRUE(open_disc());
  ASSERT_TRUE(player.play(2, 4, window));
  play_out();
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_SUCCESSFUL});
  EXPECT_NEAR(static_cast<double>(sound.total), 2.0 * kTrackFrames, 64.0);
  EXPECT_EQ(player.position_track(), 4);
  // On from there: tracks 4 and 5, to the end of the disc.
  sound.total = 0;
  ASSERT_TRUE(player.play_on(window));
  play_out();
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_SUCCESSFUL});
  EXPECT_NEAR(static_cast<double>(sound.total), 2.0 * kTrackFrames, 64.0);
  // At the end of the disc a play on has nothing left and ends at once.
  ASSERT_TRUE(player.play_on(window));
  player.service();
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_SUCCESSFUL});
}

TEST_F(DiscTrackPlayer, AStoppedPlayIsAbortedAndGoesOnWhereItStopped) {
  ASSERT_TRUE(open_disc());
  ASSERT_TRUE(player.play(2, 11, window));
  // 400 ms heard: 100 ms into track 3, with a second more decoded ahead.
  int64_t heard = 0;
  while (heard < 400 * 441 / 10) {
    player.service();
    sound.play(441);
    heard += 441;
  }
  player.service();
  player.stop();
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_ABORTED});
  EXPECT_EQ(player.position_track(), 3);
  EXPECT_NEAR(static_cast<double>(player.position_frames()), 100.0 * 44100 / 1000, 64.0);
  EXPECT_EQ(sound.pending, 0);  // the stop is heard at once
  player.service();
  EXPECT_TRUE(notices().empty());  // nothing more of the stopped play

  const int64_t before = sound.total;
  sound.total = 0;
  ASSERT_TRUE(player.play_on(window));
  play_out();
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_SUCCESSFUL});
  // The rest of track 3 (give or take a packet from the seek) and tracks 4 and 5.
  EXPECT_NEAR(static_cast<double>(sound.total), 2.0 * kTrackFrames + (kTrackFrames - 100 * 441 / 10), 4700.0);
  EXPECT_GT(before, heard);
}

TEST_F(DiscTrackPlayer, ANewerPlaySupersedesTheOldAndPlaysWithoutATrackAreRefused) {
  ASSERT_TRUE(open_disc());
  ASSERT_TRUE(player.play(2, 11, window));
  player.service();
  ASSERT_TRUE(player.play(4, 5, window));
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_SUPERSEDED});
  sound.total = 0;
  play_out();
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_SUCCESSFUL});
  EXPECT_NEAR(static_cast<double>(sound.total), 1.0 * kTrackFrames, 64.0);

  EXPECT_FALSE(player.play(6, 11, window));  // past the last track
  EXPECT_FALSE(player.play(1, 2, window));   // the data track: no file
  EXPECT_FALSE(player.play(5, 5, window));   // an empty range
  EXPECT_FALSE(player.playing());
  EXPECT_TRUE(notices().empty());
}

TEST_F(DiscTrackPlayer, NoTrackFilesMeanNoDiscAndUnreadableOnesAFailedPlay) {
  EXPECT_FALSE(player.open(platform::media::find_disc_tracks((dir.path() / "NOWHERE").string())));
  EXPECT_FALSE(player.play(2, 11, window));
  EXPECT_FALSE(player.play_on(window));

  // Track files that are no sound: the play fails rather than succeeding
  // at once, which would start it again without end.
  test::ScratchDir bad;
  bad.write("TRACK02.OGG", std::vector<uint8_t>(3000, 0x5A));
  bad.write("TRACK03.WAV", {'R', 'I', 'F', 'F'});
  ASSERT_TRUE(player.open(platform::media::find_disc_tracks(bad.path().string())));
  ASSERT_TRUE(player.play(2, 11, window));
  play_out();
  EXPECT_EQ(notices(), std::vector<uint32_t>{platform::MCI_NOTIFY_FAILURE});
  EXPECT_EQ(sound.total, 0);
}

}  // namespace
}  // namespace orveld
