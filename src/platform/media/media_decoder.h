#pragma once
// Reads a clip or a music track through FFmpeg's libraries, from a file or
// from bytes in memory: pictures come out as 5-6-5 pixels at the clip's own
// size, sound as interleaved 16-bit stereo at kOutputRate, whatever the
// file holds. Damage is never fatal: a packet that cannot be read or
// decoded ends the stream or is skipped, so a damaged file simply ends.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::media {

/// Samples per second (per channel) of every sound the decoder gives.
inline constexpr int32_t kOutputRate = 44100;
inline constexpr int32_t kOutputChannels = 2;
/// Larger pictures are refused: no clip of the game is bigger than the screen.
inline constexpr int32_t kMaxPictureSide = 2048;

struct Picture {
  int32_t width = 0;
  int32_t height = 0;
  int64_t time_ms = 0;           // from the start of the clip
  std::vector<uint16_t> pixels;  // 5-6-5, rows of width
};

class MediaDecoder {
 public:
  enum class Streams { picture_and_sound, sound_only };
  enum class Step { picture, sound, end };

  MediaDecoder();
  ~MediaDecoder();
  MediaDecoder(const MediaDecoder&) = delete;
  MediaDecoder& operator=(const MediaDecoder&) = delete;

  /// Opens a file on the host; false when it is no media file or holds
  /// none of the streams asked for.
  bool open_file(const std::string& host_path, Streams streams);
  /// The same over bytes in memory (kept by the decoder).
  bool open_memory(std::vector<uint8_t> bytes, Streams streams);

  bool has_picture() const;
  bool has_sound() const;

  /// Reads on until a picture or some sound is decoded: the picture is in
  /// picture(), the sound is appended to sound(). end once the file is over
  /// or cannot be read further.
  Step next();
  const Picture& picture() const { return picture_; }
  /// Sound decoded so far and not yet taken (interleaved stereo).
  std::vector<int16_t>& sound() { return sound_; }

  /// Moves to a time (music only): the next sound starts there, give or
  /// take a packet's length. false when the file cannot seek.
  bool seek_ms(int64_t time_ms);

 private:
  struct State;
  /// Opens the input (url nullptr: the bytes in memory) and its decoders.
  bool open(const char* url, Streams streams);
  bool decode_sound_frame();
  bool decode_picture_frame();
  bool drain_decoders();

  std::unique_ptr<State> state_;
  Picture picture_;
  std::vector<int16_t> sound_;
};

}  // namespace platform::media
