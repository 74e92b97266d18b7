#pragma once
// The system behind the platform layer, chosen when the program starts: the
// headless back-end (tests and the runner) or a windowed one. Game code never
// talks to a back-end directly; it uses the services of src/platform/, which
// call the back-end set here.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/clip_library.h"
#include "platform/clock.h"
#include "platform/disc_audio.h"
#include "platform/display.h"
#include "platform/messages.h"
#include "platform/sound.h"

namespace platform {

class Backend {
 public:
  virtual ~Backend() = default;

  /// Size of the screen.
  virtual int32_t screen_width() = 0;
  virtual int32_t screen_height() = 0;
  /// Opens the system window behind the game window; false when refused.
  virtual bool open_window(WindowHandle window, std::string_view title, int32_t width,
                           int32_t height) = 0;
  virtual void show_window(int32_t show_flag) = 0;
  virtual void close_window() = 0;
  virtual void set_cursor_visible(bool visible) = 0;

  /// Posts the messages of input that has arrived.
  virtual void pump_events() = 0;
  /// Waits until input arrives; false when none ever can (headless only).
  virtual bool wait_for_events() = 0;
  /// The message loop has nothing to do; a tick is due at wake_at (none
  /// while the game is in the background). A back-end may wait here.
  virtual void idle(std::optional<uint32_t> wake_at) = 0;
  /// The loop has sent a tick and the window has served it.
  virtual void tick_sent() = 0;

  virtual uint32_t time_ms() = 0;
  virtual LocalTime local_time() = 0;
  /// DRIVE_* type of the drive with this letter.
  virtual uint32_t drive_type(char letter) = 0;

  virtual DisplayDevice& display() = 0;
  virtual SoundDevice& sound() = 0;
  virtual DiscAudio& disc_audio() = 0;
  virtual ClipLibrary& clips() = 0;
};

/// Installs the back-end (not owned); every platform service uses it.
void set_backend(Backend* backend);
/// The installed back-end; the program stops when there is none.
Backend& backend();

}  // namespace platform
