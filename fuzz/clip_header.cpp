// Fuzzes the clip header reader with files of any length and content.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/clip_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto header = platform::read_clip_header(std::span(data, size));
  if (!header) return 0;
  // A header is read only from a file long enough to hold it, and a file
  // never claims less than its header.
  if (size < 88 || header->declared_size < 88) std::abort();
  (void)header->length_ms();
  return 0;
}
