#include "sample_data/sample_media.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/saturate.h"
#include "fixtures/clip_writer.h"
#include "fixtures/data_file.h"

namespace orveld::sample_data {
namespace {

constexpr int32_t kClipWidth = 160;
constexpr int32_t kClipHeight = 100;
constexpr int32_t kClipPictures = 30;  // two and a half seconds
constexpr int32_t kHorizon = 62;

uint8_t level(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

// The sky darkens upwards and brightens as the sun rises; the sun climbs
// out of the sea; the sea is dark with a glint under the sun.
fixtures::Rgb sunrise(int32_t x, int32_t y, int32_t picture) {
  const int32_t sun_x = kClipWidth / 2;
  const int32_t sun_y = kHorizon + 12 - picture * 40 / kClipPictures;
  const int32_t dx = x - sun_x, dy = y - sun_y;
  const int32_t light = picture * 100 / kClipPictures;  // 0 to 100
  if (y < kHorizon) {
    if (dx * dx + dy * dy <= 14 * 14) return {255, 220, 90};
    const int32_t height = kHorizon - y;  // 1 at the horizon, up to kHorizon
    return {level(120 + light - height), level(30 + light - height / 2), level(90 + light / 2)};
  }
  const bool glint = (x - sun_x) * (x - sun_x) < (y - kHorizon + 2) * 20 && (y + picture) % 4 == 0;
  if (glint) return {level(150 + light), level(120 + light / 2), 80};
  return {10, level(30 + light / 4), level(60 + light / 3)};
}

constexpr int32_t kVictoryPictures = 24;  // two seconds

// The victory: a golden sun swelling on a night sky, its light running
// outwards in rings.
fixtures::Rgb victory(int32_t x, int32_t y, int32_t picture) {
  const int32_t dx = x - kClipWidth / 2, dy = y - kClipHeight / 2, sun = 8 + picture;
  const int32_t distance = truncate_to_int(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  if (distance <= sun) return {255, 230, 120};
  // Bands 6 pixels wide, every third one lit, running out 2 pixels a picture.
  if ((distance - 2 * picture + 6 * kVictoryPictures) / 6 % 3 == 0) return {230, 180, 40};
  return {10, 10, level(50 + picture * 3)};
}

constexpr int32_t kGameOverPictures = 30;  // two and a half seconds

// The game over: at dusk the red sun sinks behind a hill with a grave on its
// top, a cross over a mound black against the sky, which fades to night.
fixtures::Rgb game_over(int32_t x, int32_t y, int32_t picture) {
  const int32_t dark = picture * 100 / kGameOverPictures;  // 0 to 100
  const int32_t middle = kClipWidth / 2, dx = x - middle;
  const int32_t hill = kHorizon - 6 + dx * dx / 160;  // the hill's top edge, lowest at the sides
  const bool mound = y >= kHorizon - 12 && y < hill && dx * dx * 4 + (y - kHorizon + 6) * (y - kHorizon + 6) * 36 < 36 * 36;
  const bool cross = (dx >= -1 && dx <= 1 && y >= kHorizon - 34 && y < kHorizon - 10) ||
                     (dx >= -8 && dx <= 8 && y >= kHorizon - 28 && y <= kHorizon - 26);
  if (y >= hill || mound || cross) return {level(24 - dark / 5), level(14 - dark / 8), 10};
  const int32_t sun_x = middle + 34, sun_y = kHorizon - 30 + picture * 40 / kGameOverPictures;
  const int32_t sx = x - sun_x, sy = y - sun_y;
  if (sx * sx + sy * sy <= 12 * 12) return {level(230 - dark), level(60 - dark / 2), 20};
  const int32_t height = kHorizon - y;  // the sky reddens towards the hill
  return {level(200 - height * 2 - dark * 2), level(60 - height - dark), level(50 - dark / 3)};
}

}  // namespace

void write_sample_media(const std::filesystem::path& dir) {
  fixtures::ClipSettings clip;
  clip.width = kClipWidth;
  clip.height = kClipHeight;
  clip.pictures = kClipPictures;
  clip.pictures_per_second = 12;
  clip.tone_hz = 110;
  clip.painter = sunrise;
  fixtures::write_data_file(dir, "ORVELD/VIDEO/POSTER.FLM", fixtures::write_clip(clip));
  clip.pictures = kVictoryPictures;
  clip.tone_hz = 220;
  clip.painter = victory;
  fixtures::write_data_file(dir, "ORVELD/VIDEO/WIN.FLM", fixtures::write_clip(clip));
  clip.pictures = kGameOverPictures;
  clip.tone_hz = 98;
  clip.painter = game_over;
  fixtures::write_data_file(dir, "ORVELD/VIDEO/GAMEOVER.FLM", fixtures::write_clip(clip));

  // Three tunes of eight notes, six seconds each.
  const std::vector<std::vector<int32_t>> tunes = {{262, 330, 392, 523, 392, 330, 294, 262},
                                                   {220, 262, 330, 262, 247, 294, 349, 330},
                                                   {196, 247, 294, 392, 349, 294, 247, 196}};
  for (size_t i = 0; i < tunes.size(); ++i) {
    fixtures::TrackSettings track;
    track.milliseconds = 6000;
    track.notes_hz = tunes[i];
    track.format = fixtures::TrackFormat::flac;
    fixtures::write_data_file(dir, "ORVELD/MUSIC/TRACK0" + std::to_string(i + 2) + ".FLAC",
                              fixtures::write_music_track(track));
  }
}

}  // namespace orveld::sample_data
