#pragma once
// The clip player library: it plays a clip file into the game window and
// sends the window WM_USER + 13 while it plays. A clip whose data breaks off
// part-way ends there: the library sends its message and reports the clip
// finished, as at its regular end.

#include <cstdint>
#include <string_view>

#include "platform/messages.h"

namespace platform {

/// The message the clip library sends while a clip plays.
inline constexpr uint32_t WM_CLIP_NOTICE = WM_USER + 13;

class ClipLibrary {
 public:
  virtual ~ClipLibrary() = default;
  /// Starts a clip in the window; nonzero when it plays.
  virtual int32_t play_avi_file(std::string_view path, WindowHandle window) = 0;
  /// Nonzero when the clip has finished.
  virtual int32_t handle_avi_file_messages(int32_t unused) = 0;
  /// Stops the clip and releases it.
  virtual void drop_avi_file() = 0;
};

}  // namespace platform
