#pragma once
// The headless sound device: nothing is heard, but every buffer plays for
// exactly its length in virtual time (bytes / 2 / rate seconds of the
// back-end's clock), so which effects are still sounding, and with them the
// game's random draws, are the same on every run. Each call is noted in the
// call log and can be made to fail by name ("sound.create", ...).

#include <cstdint>
#include <map>
#include <vector>

#include "platform/headless/failure_points.h"
#include "platform/sound.h"

namespace platform {

class HeadlessSound final : public SoundDevice {
 public:
  HeadlessSound(FailurePoints& failures, const uint32_t& now) : failures_(failures), now_(now) {}
  bool create() override;
  bool set_exclusive() override;
  bool set_primary_format(int32_t samples_per_second) override;
  SoundBuffer create_buffer(uint32_t bytes, int32_t samples_per_second) override;
  bool write_buffer(SoundBuffer buffer, const void* data, uint32_t bytes) override;
  void set_pan(SoundBuffer buffer, int32_t pan) override;
  void set_volume(SoundBuffer buffer, int32_t volume) override;
  bool play(SoundBuffer buffer, bool loop) override;
  bool is_playing(SoundBuffer buffer) override;
  void release_buffer(SoundBuffer buffer) override;
  void release() override;

  /// One effect as it was started.
  struct StartedEffect {
    uint32_t bytes;
    int32_t rate;
    int32_t volume;
    int32_t pan;
    bool loop;
    std::vector<uint8_t> samples;  // what was written into the buffer
  };
  /// Every effect started since the last clear, oldest first.
  const std::vector<StartedEffect>& started() const { return started_; }
  void clear_started() { started_.clear(); }
  /// Whether started effects are kept (on by default, for the tests; a long
  /// run turns it off so that the record does not grow without end).
  void keep_started(bool keep) { keep_started_ = keep; }
  /// Ends every playing buffer now, loops included.
  void end_all_effects();
  /// Buffers created and not yet released.
  int buffer_count() const { return static_cast<int>(buffers_.size()); }
  bool created() const { return created_; }
  /// The rate of the primary buffer's last format (0 before any).
  int32_t primary_rate() const { return primary_rate_; }

 private:
  struct Buffer {
    uint32_t bytes = 0;
    int32_t rate = 0;
    int32_t volume = 0;
    int32_t pan = 0;
    std::vector<uint8_t> samples;
    bool playing = false;
    bool loop = false;
    uint32_t started_at = 0;
  };
  Buffer* find(SoundBuffer buffer);

  FailurePoints& failures_;
  const uint32_t& now_;
  bool created_ = false;
  int32_t primary_rate_ = 0;
  std::map<SoundBuffer, Buffer> buffers_;
  SoundBuffer next_ = 1;
  std::vector<StartedEffect> started_;
  bool keep_started_ = true;
};

}  // namespace platform
