#pragma once
// The display layout a run of random play plays in: the settings file left
// in the run's world starts the game in it, and the pointer ranges over its
// whole screen.

#include <cstdint>
#include <string_view>
#include <vector>

#include "world/view.h"

namespace orveld::random_play {

/// Numbered as the rectangles of a ButtonRect and the screen layouts are.
enum class Layout : int { k640x480 = 0, k800x600 = 1 };

/// The screen of the layout.
inline const ScreenLayout& screen_of(Layout layout) { return kScreenLayouts[static_cast<int>(layout)]; }
/// "640x480" or "800x600", as --layout takes it.
const char* layout_name(Layout layout);
/// Reads a name that layout_name gives; false for any other text.
bool parse_layout(std::string_view text, Layout& layout);
/// The bytes of the settings file that starts the game in the layout with
/// every option on, as a missing file would leave them.
std::vector<uint8_t> settings_file_of(Layout layout);

}  // namespace orveld::random_play
