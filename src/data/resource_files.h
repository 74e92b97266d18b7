#pragma once
// The start-up load: the game memory block, the resident resource files and
// every table that stays in memory for the whole run. "SOUNDS.RES" and
// "OBJECTS.RES" stay open from here to the end of the program, so that the
// sounds and sprite sets of each map can be streamed from them.

#include <cstdint>

#include "platform/files.h"

namespace orveld {

inline constexpr int32_t kInterfacePicturesSize = 2'100'000;

/// "OBJECTS.RES", open from the start-up load on; -1 while closed.
extern platform::FileHandle objects_res_handle;
/// Pool handle of the interface pictures' block.
extern int32_t interface_pictures_block;

/// Loads everything the game needs before its first tick; 1 on success, 0
/// after a failure, for which it has already requested the shutdown.
int32_t load_startup_data();
/// Frees the game memory and closes the resource files kept open; done when
/// the window is destroyed.
void release_game_resources();

/// Closes the resource files and forgets the interface pictures' block.
void reset_resource_files();

}  // namespace orveld
