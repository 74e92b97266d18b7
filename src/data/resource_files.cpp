#include "data/resource_files.h"

#include "platform/call_log.h"
#include "shell/shutdown_request.h"

namespace orveld {

platform::FileHandle sounds_res_handle = platform::kNoFile;
platform::FileHandle objects_res_handle = platform::kNoFile;

// TODO(orveld): the whole start-up load. For now only the two files that stay
// open are opened, with the messages of their absence.
int32_t load_startup_data() {
  platform::log_call("load_startup_data");
  sounds_res_handle = objects_res_handle = platform::kNoFile;
  sounds_res_handle = platform::file_open_read("SOUNDS.RES");
  if (sounds_res_handle == platform::kNoFile) {
    request_shutdown("No file SOUNDS.RES", 16);
    return 0;
  }
  objects_res_handle = platform::file_open_read("OBJECTS.RES");
  if (objects_res_handle == platform::kNoFile) {
    request_shutdown("No file OBJECTS.RES", 16);
    return 0;
  }
  return 1;
}

void reset_resource_files() {
  platform::file_close(sounds_res_handle);
  platform::file_close(objects_res_handle);
  sounds_res_handle = objects_res_handle = platform::kNoFile;
}

}  // namespace orveld
