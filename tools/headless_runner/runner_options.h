#pragma once
// The command line of orveld-headless.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace orveld::runner {

/// The usage text printed by --help and after a bad argument.
extern const char* const kUsage;

/// One frame asked for with --dump-frame.
struct FrameRequest {
  uint32_t tick;
  std::string file;
};

struct Options {
  std::string dir;
  std::string script;
  uint32_t ticks = 600;  // one minute of game time
  bool have_time = false;
  platform::LocalTime time;
  std::vector<FrameRequest> frames;
};

/// Reads the arguments after the program name; on a bad one returns false
/// with the reason in `error`.
bool parse_arguments(const std::vector<std::string>& args, Options& options, std::string& error);

}  // namespace orveld::runner
