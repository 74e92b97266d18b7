#include "platform/media/media_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/mathematics.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace platform::media {
namespace {

// Clips are AVI files; music tracks are Ogg, FLAC, WAVE or MP3. No other
// demuxer is let near the data (some would open further files by name).
constexpr const char* kClipFormats = "avi";
constexpr const char* kTrackFormats = "ogg,flac,wav,mp3";
constexpr int kIoBufferSize = 4096;
// Sound slower than this is damage, and would swell without bound when
// brought up to the output rate.
constexpr int kMinInputRate = 4000;
constexpr int kMaxInputRate = 384000;
// A picture time that jumps further than this is damage: the picture
// follows the one before instead, so a damaged clip never stalls.
constexpr int64_t kMaxPictureGapMs = 10000;
// This many packets in a row that the decoder refuses end the stream.
constexpr int kMaxBadPacketsInRow = 64;
// The scaler's rows are a whole number of these bytes, with one row more.
constexpr size_t kScaledRowPadding = 64;

}  // namespace

struct MediaDecoder::State {
  std::vector<uint8_t> bytes;  // the file, when read from memory
  size_t position = 0;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* audio = nullptr;
  int video_index = -1;
  int audio_index = -1;
  SwsContext* scaler = nullptr;
  // Where the scaler writes: its vector code stores whole blocks, past the
  // end of a row of a narrow picture, so its rows are padded and the
  // picture is copied out of them.
  std::vector<uint8_t> scaled;
  SwrContext* resampler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  bool input_done = false;
  int bad_packets_in_row = 0;
  int64_t last_picture_ms = -1;
  int64_t picture_interval_ms = 40;
  int64_t skip_sound_before_ms = -1;

  ~State() {
    sws_freeContext(scaler);
    swr_free(&resampler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
    avformat_close_input(&format);
    if (io) {
      av_freep(&io->buffer);
      avio_context_free(&io);
    }
  }

  static int read_bytes(void* opaque, uint8_t* out, int size) {
    auto* self = static_cast<State*>(opaque);
    const size_t left = self->bytes.size() - self->position;
    if (left == 0 || size <= 0) return AVERROR_EOF;
    const size_t count = std::min(left, static_cast<size_t>(size));
    std::memcpy(out, self->bytes.data() + self->position, count);
    self->position += count;
    return static_cast<int>(count);
  }

  static int64_t seek_bytes(void* opaque, int64_t offset, int whence) {
    auto* self = static_cast<State*>(opaque);
    const auto size = static_cast<int64_t>(self->bytes.size());
    if (whence & AVSEEK_SIZE) return size;
    int64_t base = 0;
    switch (whence & ~AVSEEK_FORCE) {
      case SEEK_SET:
        base = 0;
        break;
      case SEEK_CUR:
        base = static_cast<int64_t>(self->position);
        break;
      case SEEK_END:
        base = size;
        break;
      default:
        return -1;
    }
    if (offset > size || offset < -size) return -1;
    const int64_t target = base + offset;
    if (target < 0 || target > size) return -1;
    self->position = static_cast<size_t>(target);
    return target;
  }
};

namespace {

// Opens the decoder of one stream; nullptr when there is none for it.
AVCodecContext* open_codec(const AVStream* stream) {
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) return nullptr;
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (!context) return nullptr;
  context->thread_count = 1;  // the same pictures on every machine, and no threads to stop
  if (avcodec_parameters_to_context(context, stream->codecpar) < 0 ||
      avcodec_open2(context, codec, nullptr) < 0) {
    avcodec_free_context(&context);
    return nullptr;
  }
  return context;
}

// A time of a stream from the start of the file (the earliest start of its
// streams), so that sound and pictures keep their places to each other.
int64_t stream_time_ms(const AVFormatContext* format, int stream_index, int64_t timestamp) {
  if (timestamp == AV_NOPTS_VALUE) return -1;
  const int64_t ms = av_rescale_q(timestamp, format->streams[stream_index]->time_base, AVRational{1, 1000});
  return format->start_time == AV_NOPTS_VALUE ? ms : ms - format->start_time / 1000;
}

}  // namespace

MediaDecoder::MediaDecoder() {
  // Damaged files are expected and handled: the library's complaints about
  // them would only fill the player's terminal.
  static const bool quiet = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
  }();
  (void)quiet;
}

MediaDecoder::~MediaDecoder() = default;

bool MediaDecoder::open_file(const std::string& host_path, Streams streams) {
  state_ = std::make_unique<State>();
  return open(host_path.c_str(), streams);
}

bool MediaDecoder::open_memory(std::vector<uint8_t> bytes, Streams streams) {
  state_ = std::make_unique<State>();
  state_->bytes = std::move(bytes);
  auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
  if (!buffer) {
    state_.reset();
    return false;
  }
  state_->io = avio_alloc_context(buffer, kIoBufferSize, 0, state_.get(), &State::read_bytes, nullptr,
                                  &State::seek_bytes);
  state_->format = avformat_alloc_context();
  if (!state_->io || !state_->format) {
    if (!state_->io) av_free(buffer);
    state_.reset();
    return false;
  }
  state_->format->pb = state_->io;
  state_->format->flags |= AVFMT_FLAG_CUSTOM_IO;
  return open(nullptr, streams);
}

bool MediaDecoder::open(const char* url, Streams streams) {
  AVDictionary* options = nullptr;
  av_dict_set(&options, "format_whitelist", streams == Streams::sound_only ? kTrackFormats : kClipFormats, 0);
  // On failure the library frees the format context itself.
  const int result = avformat_open_input(&state_->format, url, nullptr, &options);
  av_dict_free(&options);
  if (result < 0) {
    state_.reset();
    return false;
  }
  State& s = *state_;
  if (avformat_find_stream_info(s.format, nullptr) < 0) {
    state_.reset();
    return false;
  }
  if (streams == Streams::picture_and_sound) {
    s.video_index = av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s.video_index >= 0) {
      const AVStream* stream = s.format->streams[s.video_index];
      const int w = stream->codecpar->width, h = stream->codecpar->height;
      if (w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide) s.video = open_codec(stream);
      const AVRational rate = stream->avg_frame_rate;
      if (rate.num > 0 && rate.den > 0)
        s.picture_interval_ms = std::clamp<int64_t>(av_rescale(1000, rate.den, rate.num), 1, 1000);
    }
    if (!s.video) s.video_index = -1;
  }
  s.audio_index = av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  if (s.audio_index >= 0) s.audio = open_codec(s.format->streams[s.audio_index]);
  if (!s.audio) s.audio_index = -1;
  s.packet = av_packet_alloc();
  s.frame = av_frame_alloc();
  const bool wanted = streams == Streams::sound_only ? s.audio != nullptr : s.video != nullptr;
  if (!wanted || !s.packet || !s.frame) {
    state_.reset();
    return false;
  }
  return true;
}

bool MediaDecoder::has_picture() const { return state_ && state_->video; }
bool MediaDecoder::has_sound() const { return state_ && state_->audio; }

bool MediaDecoder::decode_picture_frame() {
  State& s = *state_;
  while (s.video && avcodec_receive_frame(s.video, s.frame) >= 0) {
    const int w = s.frame->width, h = s.frame->height;
    const bool sane = w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide;
    if (sane) {
      s.scaler = sws_getCachedContext(s.scaler, w, h, static_cast<AVPixelFormat>(s.frame->format), w, h,
                                      AV_PIX_FMT_RGB565LE, SWS_POINT, nullptr, nullptr, nullptr);
    }
    if (!sane || !s.scaler) {
      av_frame_unref(s.frame);
      continue;
    }
    const size_t row_bytes = static_cast<size_t>(w) * 2;
    const size_t pitch = (row_bytes + kScaledRowPadding + kScaledRowPadding - 1) / kScaledRowPadding * kScaledRowPadding;
    s.scaled.resize(pitch * (static_cast<size_t>(h) + 1));
    uint8_t* planes[4] = {s.scaled.data(), nullptr, nullptr, nullptr};
    int pitches[4] = {static_cast<int>(pitch), 0, 0, 0};
    sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, h, planes, pitches);
    picture_.width = w;
    picture_.height = h;
    picture_.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
      std::memcpy(picture_.pixels.data() + static_cast<size_t>(y) * w, s.scaled.data() + pitch * y, row_bytes);
    // Pictures keep their order; a time missing, going back or leaping
    // follows the picture before by one picture's length.
    int64_t time = stream_time_ms(s.format, s.video_index, s.frame->best_effort_timestamp);
    const int64_t expected = s.last_picture_ms < 0 ? 0 : s.last_picture_ms + s.picture_interval_ms;
    if (time < 0 || (s.last_picture_ms >= 0 && time <= s.last_picture_ms) ||
        time > std::max<int64_t>(s.last_picture_ms, 0) + kMaxPictureGapMs)
      time = expected;
    s.last_picture_ms = time;
    picture_.time_ms = time;
    av_frame_unref(s.frame);
    return true;
  }
  return false;
}

bool MediaDecoder::decode_sound_frame() {
  State& s = *state_;
  while (s.audio && avcodec_receive_frame(s.audio, s.frame) >= 0) {
    AVFrame& f = *s.frame;
    const int channels = f.ch_layout.nb_channels;
    if (f.sample_rate < kMinInputRate || f.sample_rate > kMaxInputRate || channels < 1 || channels > 16 ||
        f.nb_samples <= 0) {
      av_frame_unref(s.frame);
      continue;
    }
    if (!s.resampler) {
      AVChannelLayout stereo;
      av_channel_layout_default(&stereo, kOutputChannels);
      AVChannelLayout input;
      if (f.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&input, channels);
      else
        av_channel_layout_copy(&input, &f.ch_layout);
      if (swr_alloc_set_opts2(&s.resampler, &stereo, AV_SAMPLE_FMT_S16, kOutputRate, &input,
                              static_cast<AVSampleFormat>(f.format), f.sample_rate, 0, nullptr) < 0 ||
          swr_init(s.resampler) < 0)
        swr_free(&s.resampler);
      av_channel_layout_uninit(&input);
      av_channel_layout_uninit(&stereo);
      if (!s.resampler) {
        av_frame_unref(s.frame);
        continue;
      }
    }
    const int capacity = swr_get_out_samples(s.resampler, f.nb_samples);
    if (capacity <= 0) {
      av_frame_unref(s.frame);
      continue;
    }
    const size_t start = sound_.size();
    sound_.resize(start + static_cast<size_t>(capacity) * kOutputChannels);
    auto* out = reinterpret_cast<uint8_t*>(sound_.data() + start);
    // A change of the input's format mid-stream is refused by the resampler.
    const int made =
        swr_convert(s.resampler, &out, capacity, const_cast<const uint8_t**>(f.extended_data), f.nb_samples);
    sound_.resize(start + static_cast<size_t>(std::max(made, 0)) * kOutputChannels);
    // After a seek, the sound before the time asked for is dropped.
    if (s.skip_sound_before_ms >= 0 && made > 0) {
      const int64_t at = stream_time_ms(s.format, s.audio_index, f.best_effort_timestamp);
      const int64_t drop_ms = at < 0 ? 0 : s.skip_sound_before_ms - at;
      const auto drop = static_cast<size_t>(std::clamp<int64_t>(drop_ms * kOutputRate / 1000, 0, made));
      sound_.erase(sound_.begin() + static_cast<std::ptrdiff_t>(start),
                   sound_.begin() + static_cast<std::ptrdiff_t>(start + drop * kOutputChannels));
      if (drop < static_cast<size_t>(made)) s.skip_sound_before_ms = -1;
    }
    av_frame_unref(s.frame);
    if (sound_.size() > start) return true;
  }
  return false;
}

MediaDecoder::Step MediaDecoder::next() {
  if (!state_) return Step::end;
  State& s = *state_;
  for (;;) {
    if (decode_picture_frame()) return Step::picture;
    if (decode_sound_frame()) return Step::sound;
    if (s.input_done) return Step::end;
    const int read = av_read_frame(s.format, s.packet);
    if (read == AVERROR(EAGAIN)) continue;
    if (read < 0) {
      // The end of the file, or damage: what the decoders still hold comes out.
      s.input_done = true;
      if (s.video) avcodec_send_packet(s.video, nullptr);
      if (s.audio) avcodec_send_packet(s.audio, nullptr);
      continue;
    }
    AVCodecContext* decoder = s.packet->stream_index == s.video_index   ? s.video
                              : s.packet->stream_index == s.audio_index ? s.audio
                                                                        : nullptr;
    if (decoder) {
      if (avcodec_send_packet(decoder, s.packet) < 0) {
        if (++s.bad_packets_in_row >= kMaxBadPacketsInRow) s.input_done = true;
      } else {
        s.bad_packets_in_row = 0;
      }
    }
    av_packet_unref(s.packet);
  }
}

bool MediaDecoder::seek_ms(int64_t time_ms) {
  if (!state_ || !state_->audio) return false;
  State& s = *state_;
  const int64_t target = std::max<int64_t>(time_ms, 0);
  if (av_seek_frame(s.format, -1, av_rescale(target, AV_TIME_BASE, 1000), AVSEEK_FLAG_BACKWARD) < 0)
    return false;
  avcodec_flush_buffers(s.audio);
  if (s.video) avcodec_flush_buffers(s.video);
  swr_free(&s.resampler);  // its delayed samples belong to the old place
  sound_.clear();
  s.input_done = false;
  s.bad_packets_in_row = 0;
  s.skip_sound_before_ms = target;
  return true;
}

}  // namespace platform::media
