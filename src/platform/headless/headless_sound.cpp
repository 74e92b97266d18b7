/*
 * A silent sound device in which buffers live in a map under ids that count up from 1. play stamps
 * the start moment on the shared clock. is_playing works out a one-shot buffer's end from its byte
 * count and rate, and marks it stopped the first time it is asked after that. While recording is
 * on, each successful play adds a snapshot of the effect to started_.
 */
#include "platform/headless/headless_sound.h"

#include <algorithm>
#include <string>

#include "platform/call_log.h"

namespace platform {
namespace {

bool attempt(FailurePoints& failures, const std::string& name, const std::string& detail = "") {
  log_call(detail.empty() ? name : name + " " + detail);
  // Logging comes before the failure check, so calls that fail still appear in the log.
  return !failures.should_fail(name);
}

// Milliseconds a buffer of 16-bit mono samples lasts at the rate, rounded up
// so that a buffer with any sample in it lasts at least a millisecond.
uint32_t length_ms(uint32_t bytes, int32_t rate) {
  // A zero or negative rate gives length 0, so a one-shot buffer at that rate reads as ended at
  // its first check.
  if (rate <= 0) return 0;
  const uint64_t samples = bytes / 2;
  // The odd byte is dropped, and the division rounds up: 3 bytes at 22050 is 1 sample, giving 1
  // ms; 44100 bytes at 22050 gives 1000 ms.
  return static_cast<uint32_t>((samples * 1000 + static_cast<uint64_t>(rate) - 1) /
                               static_cast<uint64_t>(rate));
}

}  // namespace

HeadlessSound::Buffer* HeadlessSound::find(SoundBuffer buffer) {
  auto it = buffers_.find(buffer);
  return it == buffers_.end() ? nullptr : &it->second;
}

bool HeadlessSound::create() {
  created_ = attempt(failures_, "sound.create");
  return created_;
}

bool HeadlessSound::set_exclusive() { return attempt(failures_, "sound.exclusive"); }

bool HeadlessSound::set_primary_format(int32_t rate) {
  if (!attempt(failures_, "sound.primary_format", std::to_string(rate))) return false;
  primary_rate_ = rate;
  return true;
}

SoundBuffer HeadlessSound::create_buffer(uint32_t bytes, int32_t rate) {
  if (!created_ ||
      !attempt(failures_, "sound.create_buffer", std::to_string(bytes) + "@" + std::to_string(rate)))
    return kNoSoundBuffer;
  // Ids only grow, so the id of a released buffer is never handed out again.
  const SoundBuffer id = next_++;
  Buffer& b = buffers_[id];
  b.bytes = bytes;
  b.rate = rate;
  return id;
}

bool HeadlessSound::write_buffer(SoundBuffer buffer, const void* data, uint32_t bytes) {
  Buffer* b = find(buffer);
  // An unknown buffer fails before logging and before any failure is consumed.
  if (b == nullptr || !attempt(failures_, "sound.write")) return false;
  const auto* from = static_cast<const uint8_t*>(data);
  // The new samples replace earlier ones, cut to the buffer's size.
  b->samples.assign(from, from + std::min(bytes, b->bytes));
  return true;
}

void HeadlessSound::set_pan(SoundBuffer buffer, int32_t pan) {
  if (Buffer* b = find(buffer)) b->pan = pan;
}

void HeadlessSound::set_volume(SoundBuffer buffer, int32_t volume) {
  if (Buffer* b = find(buffer)) b->volume = volume;
}

bool HeadlessSound::play(SoundBuffer buffer, bool loop) {
  Buffer* b = find(buffer);
  if (b == nullptr || !attempt(failures_, "sound.play", loop ? "loop" : "")) return false;
  b->playing = true;
  b->loop = loop;
  b->started_at = now_;
  // The record copies samples as they are at play time, so later writes do not change it.
  if (keep_started_) started_.push_back({b->bytes, b->rate, b->volume, b->pan, loop, b->samples});
  return true;
}

bool HeadlessSound::is_playing(SoundBuffer buffer) {
  Buffer* b = find(buffer);
  if (b == nullptr || !b->playing || failures_.should_fail("sound.status")) return false;
  // Elapsed time is unsigned, so it survives clock wrap. Loops never end here, and a
  // "sound.status" failure answers false without stopping the buffer.
  if (!b->loop && now_ - b->started_at >= length_ms(b->bytes, b->rate)) b->playing = false;
  return b->playing;
}

void HeadlessSound::release_buffer(SoundBuffer buffer) { buffers_.erase(buffer); }

void HeadlessSound::release() {
  log_call("sound.release");
  buffers_.clear();
  created_ = false;
  primary_rate_ = 0;
}

void HeadlessSound::end_all_effects() {
  // Loop flags stay as they are; the next play sets them anew.
  for (auto& [id, b] : buffers_) b.playing = false;
}

}  // namespace platform
