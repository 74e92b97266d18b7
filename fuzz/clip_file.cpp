// Fuzzes the clip opener and decoder: any bytes as a clip file, refused or
// played through to its end, pictures and sound.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/media/clip_playback.h"
#include "platform/media/media_decoder.h"

namespace {

class Screen final : public platform::media::PictureOutput {
 public:
  void show(const platform::media::Picture& picture) override {
    // Every pixel of the picture is there to be read.
    for (uint16_t pixel : picture.pixels) sum += pixel;
  }
  uint32_t sum = 0;
};

class Sound final : public platform::media::SoundOutput {
 public:
  void queue(const std::vector<int16_t>& samples) override {
    frames += static_cast<int64_t>(samples.size() / 2);
  }
  int64_t queued_frames() override { return 0; }
  void clear() override {}
  int64_t frames = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::media::MediaDecoder;
  auto decoder = std::make_unique<MediaDecoder>();
  if (!decoder->open_memory(std::vector<uint8_t>(data, data + size),
                            MediaDecoder::Streams::picture_and_sound))
    return 0;
  Screen screen;
  Sound sound;
  platform::media::ClipPlayback playback(screen, sound);
  if (!playback.start(std::move(decoder), 0)) return 0;
  // Ten minutes of clip time at most, in steps of a tenth of a second.
  for (uint32_t now = 0; now <= 600000 && !playback.finished(); now += 100) playback.advance(now);
  return 0;
}
