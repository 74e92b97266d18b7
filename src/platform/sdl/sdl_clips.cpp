/*
 * Drives a clip through media::ClipPlayback, timed by SDL_GetTicks. play_avi_file starts playback.
 * service advances it and posts WM_CLIP_NOTICE for each picture shown and once at the end.
 * handle_avi_file_messages returns 1 once playback has finished.
 */
#include "platform/sdl/sdl_clips.h"

#include <filesystem>
#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/messages.h"
#include "platform/sdl/debug_log.h"

namespace platform {

int32_t SdlClips::play_avi_file(std::string_view path, WindowHandle window) {
  // Starting a clip stops any clip still playing.
  drop_avi_file();
  const std::string host = resolve_game_path(path);
  std::error_code error;
  // A path that is no regular file returns 0 before any decoder is made.
  if (!std::filesystem::is_regular_file(host, error)) return 0;
  auto decoder = std::make_unique<media::MediaDecoder>();
  if (!decoder->open_file(host, media::MediaDecoder::Streams::picture_and_sound) ||
      !playback_.start(std::move(decoder), SDL_GetTicks())) {
    debug_log("clip " + host + " cannot be played");
    return 0;
  }
  debug_log("clip " + host + " started");
  window_ = window;
  end_noticed_ = false;
  // A first notice goes out at once, before any picture is shown.
  post_message(window_, WM_CLIP_NOTICE, 0, 0);
  return 1;
}

int32_t SdlClips::handle_avi_file_messages(int32_t) { return playback_.finished() ? 1 : 0; }

void SdlClips::drop_avi_file() {
  if (!playback_.playing()) return;
  playback_.stop();
  window_ = kNoWindow;
  debug_log("clip dropped");
}

void SdlClips::service() {
  // Once the end is noticed, service returns early, so the end notice is posted only once.
  if (!playback_.playing() || end_noticed_) return;
  const bool shown = playback_.advance(SDL_GetTicks());
  if (playback_.finished()) {
    end_noticed_ = true;
    debug_log("clip finished after " + std::to_string(playback_.pictures_shown()) + " pictures");
  }
  if (shown || end_noticed_) post_message(window_, WM_CLIP_NOTICE, 0, 0);
}

}  // namespace platform
