#include "platform/sdl/audio_library_messages.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/sdl/debug_log.h"

namespace platform {
namespace {

// The library's handler type and its setter, found at run time: the game
// does not link the library itself, SDL brings it (or loads it when it
// picks it as its driver), so a build without it needs nothing more.
using LibraryHandler = void (*)(const char* file, int line, const char* function, int error,
                                const char* format, ...);
using SetLibraryHandler = int (*)(LibraryHandler);

void log_library_message(const char* /*file*/, int /*line*/, const char* function, int /*error*/,
                         const char* format, ...) {
  if (!debug_log_enabled()) return;
  char text[512];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  debug_log(std::string("ALSA: ") + (function != nullptr ? function : "?") + ": " + text);
}

}  // namespace

void quiet_audio_library() {
  // The handle stays open for the program's life: were the library unloaded
  // and loaded again by SDL, it would forget the handler.
  static void* const library = [] {
    void* handle = SDL_LoadObject("libasound.so.2");
    if (handle == nullptr) return handle;
    const auto set_handler =
        reinterpret_cast<SetLibraryHandler>(SDL_LoadFunction(handle, "snd_lib_error_set_handler"));
    if (set_handler != nullptr) set_handler(&log_library_message);
    return handle;
  }();
  static_cast<void>(library);
}

}  // namespace platform
