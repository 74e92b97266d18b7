/*
 * Rejects roots not shaped like "X:\" as DRIVE_NO_ROOT_DIR and asks the back-end about the rest.
 */
#include "platform/drives.h"

#include "platform/backend.h"

namespace platform {

uint32_t get_drive_type(std::string_view root) {
  if (root.size() < 3 || root[1] != ':' || root[2] != '\\') return DRIVE_NO_ROOT_DIR;
  return backend().drive_type(root[0]);
}

}  // namespace platform
