#pragma once
// The resident resource files and the start-up load.

#include <cstdint>

#include "platform/files.h"

namespace orveld {

/// "SOUNDS.RES" and "OBJECTS.RES" stay open from the start-up load to the
/// end of the program; -1 while closed.
extern platform::FileHandle sounds_res_handle;
extern platform::FileHandle objects_res_handle;

/// Loads everything the game needs before its first tick; 0 after a failure,
/// for which it has already requested the shutdown.
int32_t load_startup_data();

void reset_resource_files();

}  // namespace orveld
