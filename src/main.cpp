// orveld: the game in an SDL window.
//   orveld [DIR]   plays the game data in DIR (default: the current directory)
// ORVELD_WINDOWED=1 opens a window of the game's size instead of the full
// screen; ORVELD_DEBUG_LOG=1 writes what happens to the input on standard error.

#include <filesystem>
#include <iostream>
#include <string>

#include "common/cp866.h"
#include "common/state_registry.h"
#include "platform/backend.h"
#include "platform/sdl/debug_log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/window.h"
#include "services/input_capture.h"
#include "services/shutdown_request.h"
#include "shell/entry_point.h"

namespace {

// Reports each entry written into the key ring and each change of the
// mouse buttons' bits, as the window procedure leaves them.
void log_input_changes() {
  static int32_t seen_head = 0;
  static int32_t seen_clicks = 0, seen_held = 0;
  using namespace orveld;
  while (seen_head != key_head) {
    platform::debug_log("key ring: code " + std::to_string(key_codes[seen_head]) + " down " +
                        std::to_string(key_down[seen_head]));
    seen_head = (seen_head + 1) % kKeyRingSize;
  }
  if (mouse_clicks != seen_clicks || mouse_held != seen_held) {
    seen_clicks = mouse_clicks;
    seen_held = mouse_held;
    platform::debug_log("mouse buttons: clicks " + std::to_string(mouse_clicks) + " held " +
                        std::to_string(mouse_held));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
    std::cerr << "usage: orveld [DIR]\n";
    return 2;
  }
  if (argc == 2) {
    std::error_code ec;
    std::filesystem::current_path(argv[1], ec);
    if (ec) {
      std::cerr << "orveld: cannot enter " << argv[1] << ": " << ec.message() << "\n";
      return 2;
    }
  }
  platform::SdlBackend backend;
  std::string error;
  if (!backend.start(error)) {
    std::cerr << "orveld: " << error << "\n";
    return 1;
  }
  if (platform::debug_log_enabled()) backend.set_probe(log_input_changes);
  platform::set_backend(&backend);
  // The game starts from the values every module's reset gives, as every test does.
  orveld::reset_all_state();

  const int32_t result = orveld::WinMain(0, 0, "", platform::SW_SHOWNORMAL);

  const bool fatal = orveld::fatal_message[0] != '\0';
  if (fatal) std::cerr << "orveld: " << orveld::cp866_to_utf8(orveld::fatal_message) << "\n";
  if (result != 1 && !fatal) {
    const std::string why = backend.failure();
    std::cerr << "orveld: the game could not start" << (why.empty() ? "" : ": " + why) << "\n";
  }
  return result == 1 && !fatal ? 0 : 1;
}
