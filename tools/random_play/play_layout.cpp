/*
 * Maps each display layout to and from its --layout name, and to the bytes of the settings file
 * that starts the game in it.
 */
#include "random_play/play_layout.h"

#include "fixtures/settings_file_writer.h"
#include "graphics/display_device.h"

namespace orveld::random_play {

const char* layout_name(Layout layout) {
  // Any value other than k800x600 gives "640x480".
  return layout == Layout::k800x600 ? "800x600" : "640x480";
}

bool parse_layout(std::string_view text, Layout& layout) {
  // Tries each layout's name in turn; on no match `layout` is left as it was.
  for (const Layout l : {Layout::k640x480, Layout::k800x600}) {
    if (text == layout_name(l)) {
      layout = l;
      return true;
    }
  }
  return false;
}

std::vector<uint8_t> settings_file_of(Layout layout) {
  return fixtures::write_settings_cfg(
      {.display_mode = layout == Layout::k800x600 ? DISPLAY_MODE_800X600 : DISPLAY_MODE_640X480});
}

}  // namespace orveld::random_play
