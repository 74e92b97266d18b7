/*
 * Feeds decoded 16-bit samples to an SDL device through SDL's queue, opening the device on the
 * first queue call and remembering a failed open so later calls return at once. close drops the
 * device handle, so a later queue call may open one again.
 */
#include "platform/sdl/sdl_sound_stream.h"

#include "platform/media/media_decoder.h"
#include "platform/sdl/sdl_audio_output.h"

namespace platform {

SdlSoundStream::~SdlSoundStream() { close(); }

bool SdlSoundStream::open() {
  if (device_ != 0) return true;
  if (failed_) return false;  // asked once; a stream without a device stays silent
  SDL_AudioSpec want{};
  want.freq = media::kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = media::kOutputChannels;
  want.samples = 2048;
  want.callback = nullptr;  // fed through the queue
  device_ = open_audio_output(want, nullptr, 0);
  failed_ = device_ == 0;
  if (failed_) return false;
  // SDL opens a device paused; without unpausing it, the queued samples would never play.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlSoundStream::queue(const std::vector<int16_t>& samples) {
  if (samples.empty() || !open()) return;
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(int16_t)));
}

int64_t SdlSoundStream::queued_frames() {
  if (device_ == 0) return 0;
  // Bytes over the bytes of one frame, so the result counts frames rather than single samples.
  return SDL_GetQueuedAudioSize(device_) / (sizeof(int16_t) * media::kOutputChannels);
}

void SdlSoundStream::clear() {
  if (device_ != 0) SDL_ClearQueuedAudio(device_);
}

void SdlSoundStream::close() {
  close_audio_output(device_);
  device_ = 0;
}

}  // namespace platform
