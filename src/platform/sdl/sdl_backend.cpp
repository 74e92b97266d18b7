#include "platform/sdl/sdl_backend.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/drives.h"
#include "platform/messages.h"
#include "platform/sdl/debug_log.h"
#include "platform/sdl/sdl_keys.h"

namespace platform {
namespace {

bool environment_set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool environment_flag(const char* name) {
  return environment_set(name) && std::string(std::getenv(name)) != "0";
}

// How often a playing clip or the music is looked after. The loop's own
// waits are cut to this while either plays: a timer of SDL's would wake the
// loop from a thread of its own, through the display's connection, and two
// threads meeting a display server that went away would each end the
// program at once.
constexpr int32_t kMediaIntervalMs = 10;

// SDL left to itself tries every video driver it has, saying nothing of the
// ones that fail, and may end on one that shows nothing: the game would run
// unseen, and the reason given would be the last driver's. Unless
// SDL_VIDEODRIVER names one, the drivers tried are those of the displays the
// environment names, in SDL's order, and a display that cannot be opened is
// named in the reason.
bool start_video(std::string& error) {
  if (environment_set("SDL_VIDEODRIVER")) {
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
  struct Candidate {
    const char* variable;
    const char* driver;
  };
  error.clear();
  for (const Candidate c : {Candidate{"DISPLAY", "x11"}, Candidate{"WAYLAND_DISPLAY", "wayland"}}) {
    if (!environment_set(c.variable)) continue;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, c.driver);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    error += (error.empty() ? "" : "; ") + std::string("cannot open the display \"") +
             std::getenv(c.variable) + "\" named by " + c.variable + " (" + SDL_GetError() + ")";
  }
  if (error.empty())
    error = "no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  return false;
}

}  // namespace

SdlBackend::~SdlBackend() {
  clips_.drop_avi_file();
  disc_audio_.close();
  close_window();
  if (started_) SDL_Quit();
}

bool SdlBackend::start(std::string& error) {
  // A write to a display connection that broke fails with an error, which
  // the X library's handler answers by ending the game (status 1); the
  // signal such a write would raise otherwise kills it outright first.
  std::signal(SIGPIPE, SIG_IGN);
  windowed_ = environment_flag("ORVELD_WINDOWED");
  // The game keeps running its own way when the window loses the focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Scaled pictures keep their pixels sharp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  if (!start_video(error)) return false;
  started_ = true;
  return true;
}

std::string SdlBackend::failure() const {
  return failure_.empty() ? display_.failure() : failure_;
}

int32_t SdlBackend::screen_width() {
  SDL_DisplayMode mode;
  return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.w : 640;
}

int32_t SdlBackend::screen_height() {
  SDL_DisplayMode mode;
  return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : 480;
}

bool SdlBackend::open_window(WindowHandle window, std::string_view title, int32_t width,
                             int32_t height) {
  if (!started_ || sdl_window_) return false;
  // The game asks for the whole screen. A window of its own takes the
  // game's size when the display mode is set.
  const std::string name(title);
  if (windowed_) {
    sdl_window_ = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   640, 480, SDL_WINDOW_HIDDEN);
  } else {
    sdl_window_ = SDL_CreateWindow(name.c_str(), 0, 0, width, height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP |
                                       SDL_WINDOW_BORDERLESS);
  }
  if (!sdl_window_) {
    failure_ = std::string("cannot open the game's window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(sdl_window_, -1, 0);
  if (!renderer_) {
    failure_ = std::string("cannot draw in the game's window: ") + SDL_GetError();
    SDL_DestroyWindow(sdl_window_);
    sdl_window_ = nullptr;
    return false;
  }
  display_.attach(sdl_window_, renderer_, windowed_);
  // After a clip the game's next copy must show its picture again, changed or not.
  clips_.attach(renderer_, [this] { display_.window_painted_over(); });
  window_ = window;
  debug_log("window opened");
  return true;
}

void SdlBackend::show_window(int32_t) {
  if (!sdl_window_) return;
  SDL_ShowWindow(sdl_window_);
  SDL_RaiseWindow(sdl_window_);
  display_.repaint();
}

void SdlBackend::close_window() {
  clips_.attach(nullptr);
  display_.detach();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (sdl_window_) SDL_DestroyWindow(sdl_window_);
  renderer_ = nullptr;
  sdl_window_ = nullptr;
  window_ = kNoWindow;
}

void SdlBackend::set_cursor_visible(bool visible) {
  if (started_) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlBackend::post(uint32_t message, uint32_t wparam, int32_t lparam) {
  if (window_ != kNoWindow) post_message(window_, message, wparam, lparam);
}

int32_t SdlBackend::pointer_lparam(int32_t x, int32_t y) const {
  const PicturePoint p = display_.game_point_at(x, y);
  return make_point_lparam(p.x, p.y);
}

void SdlBackend::translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      post(WM_CLOSE, 0, 0);  // as the system closes a window
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Alt with a key is the system's, as is Alt alone.
      if ((e.key.keysym.mod & KMOD_ALT) != 0) break;
      const uint32_t key = virtual_key_of(e.key.keysym.scancode);
      if (key == 0) break;
      post(e.type == SDL_KEYDOWN ? WM_KEYDOWN : WM_KEYUP, key, 0);
      debug_log((e.type == SDL_KEYDOWN ? "key down " : "key up ") + std::to_string(key) +
                (e.key.repeat ? " (repeat)" : ""));
      break;
    }
    case SDL_MOUSEMOTION:
      post(WM_MOUSEMOVE, 0, pointer_lparam(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      uint32_t message = 0;
      if (e.button.button == SDL_BUTTON_LEFT) message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
      if (e.button.button == SDL_BUTTON_RIGHT) message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
      if (message == 0) break;
      const PicturePoint at = display_.game_point_at(e.button.x, e.button.y);
      post(message, 0, make_point_lparam(at.x, at.y));
      debug_log("button " + std::to_string(e.button.button) + (down ? " down at " : " up at ") +
                std::to_string(at.x) + "," + std::to_string(at.y));
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: post(WM_ACTIVATEAPP, 1, 0); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: post(WM_ACTIVATEAPP, 0, 0); break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The screen keeps its picture, as a surface would; the game
          // presents only what changes, so the whole picture is shown here.
          if (clips_.playing())
            clips_.repaint();
          else
            display_.repaint();
          post(WM_PAINT, 0, 0);
          break;
        case SDL_WINDOWEVENT_CLOSE: post(WM_CLOSE, 0, 0); break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      display_.mark_lost();
      break;
    default:
      break;
  }
}

void SdlBackend::pump_events() {
  SDL_Event event;
  bool any = false;
  while (SDL_PollEvent(&event)) {
    translate(event);
    any = true;
  }
  serve_media();
  if (probe_ && any) probe_();
}

void SdlBackend::serve_media() {
  clips_.service();
  disc_audio_.service();
}

void SdlBackend::wait(std::optional<int32_t> limit_ms) {
  if (clips_.playing() || disc_audio_.playing())
    limit_ms = std::min(limit_ms.value_or(kMediaIntervalMs), kMediaIntervalMs);
  if (limit_ms)
    SDL_WaitEventTimeout(nullptr, *limit_ms);
  else
    SDL_WaitEvent(nullptr);  // leaves the event for pump_events
}

bool SdlBackend::wait_for_events() {
  wait(std::nullopt);
  return true;
}

void SdlBackend::idle(std::optional<uint32_t> wake_at) {
  if (!wake_at) {
    wait(std::nullopt);
    return;
  }
  const auto until_tick = static_cast<int32_t>(*wake_at - SDL_GetTicks());
  if (until_tick > 0) wait(until_tick);
}

void SdlBackend::tick_sent() {
  if (probe_) probe_();
}

LocalTime SdlBackend::local_time() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  return LocalTime{static_cast<uint16_t>(tm.tm_year + 1900), static_cast<uint16_t>(tm.tm_mon + 1),
                   static_cast<uint16_t>(tm.tm_wday),        static_cast<uint16_t>(tm.tm_mday),
                   static_cast<uint16_t>(tm.tm_hour),        static_cast<uint16_t>(tm.tm_min),
                   static_cast<uint16_t>(tm.tm_sec),         static_cast<uint16_t>(ms.count())};
}

// There is no disc drive to ask: the disc data is looked for below the
// current directory.
uint32_t SdlBackend::drive_type(char) { return DRIVE_NO_ROOT_DIR; }

}  // namespace platform
