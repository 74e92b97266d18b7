/*
 * Turns the orveld-headless arguments into Options. parse_arguments walks the list and hands the
 * argument after each known option to parse_value, which picks the parser for that option. Any
 * other argument starting with '-' is refused, and the single plain argument becomes DIR. Every
 * refusal leaves its reason in error, and success is judged by error staying empty.
 */
#include "headless_runner/runner_options.h"

#include <charconv>
#include <string_view>

namespace orveld::runner {

const char* const kUsage =
    "usage: orveld-headless DIR [--script FILE] [--ticks N] [--time HH:MM:SS.cc]\n"
    "                           [--dump-frame TICK:FILE.png]...\n"
    "Runs the game with DIR as its current directory on the headless back-end:\n"
    "no window, no sound, a virtual clock that jumps to the next tick or event.\n"
    "  --script FILE      scripted input (format below)\n"
    "  --ticks N          close the window after N ticks (default 600); the run\n"
    "                     also ends when nothing more can happen\n"
    "  --time HH:MM:SS.cc local time of day at start (seeds the random generator)\n"
    "  --dump-frame T:F   write the frame after tick T (1 or more: tick 1 presents\n"
    "                     the first frame) to the PNG file F; a frame whose tick\n"
    "                     never comes, or that cannot be written, fails the run\n"
    "Prints the exit status and any fatal message. Exit status: 0 after an\n"
    "orderly end, 1 after a failed start, a fatal message or a frame not\n"
    "written, 2 for bad arguments.\n\n";

namespace {

// Accepts only text made wholly of digits that fits in uint32_t: from_chars fails on overflow or a
// sign, and the end check refuses trailing characters, so "12x" fails even though 12 was read.
bool parse_u32(std::string_view text, uint32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "HH:MM:SS.cc"
bool parse_time(std::string_view text, platform::LocalTime& out) {
  uint32_t h, m, s, cc;
  // The fixed length of eleven and the separator positions force exactly two digits per field, so
  // "9:05:00.00" is refused.
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return false;
  if (!parse_u32(text.substr(0, 2), h) || !parse_u32(text.substr(3, 2), m) ||
      !parse_u32(text.substr(6, 2), s) || !parse_u32(text.substr(9, 2), cc) || h > 23 || m > 59 ||
      s > 59)
    return false;
  out.hour = static_cast<uint16_t>(h);
  out.minute = static_cast<uint16_t>(m);
  out.second = static_cast<uint16_t>(s);
  // Hundredths become milliseconds, so ".25" gives 250; two digits cap this at 990.
  out.milliseconds = static_cast<uint16_t>(cc * 10);
  return true;
}

// "TICK:FILE"; the reason of a refusal goes to `error`.
bool parse_frame_request(const std::string& text, FrameRequest& out, std::string& error) {
  // The split is at the first colon, so the file may itself contain colons: "5:a:b.png" asks for
  // tick 5 into "a:b.png".
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon + 1 == text.size() ||
      !parse_u32(std::string_view(text).substr(0, colon), out.tick)) {
    error = "bad frame dump '" + text + "' (TICK:FILE.png)";
    return false;
  }
  if (out.tick == 0) {
    // Nothing has been presented before the first tick.
    error = "no frame 0 in '" + text + "': tick 1 presents the first frame";
    return false;
  }
  out.file = text.substr(colon + 1);
  return true;
}

// Reads the value of an option; the reason of a refusal goes to `error`.
bool parse_value(const std::string& option, const std::string& value, Options& options,
                 std::string& error) {
  // A repeated option overwrites its earlier value; only --dump-frame adds to a list.
  if (option == "--script") {
    options.script = value;
  } else if (option == "--ticks") {
    if (!parse_u32(value, options.ticks)) error = "bad tick count '" + value + "'";
  } else if (option == "--time") {
    options.have_time = parse_time(value, options.time);
    if (!options.have_time) error = "bad time '" + value + "' (HH:MM:SS.cc)";
  } else {
    FrameRequest frame;
    // Only --dump-frame reaches this branch, since parse_arguments calls this with the four known
    // names alone.
    if (parse_frame_request(value, frame, error)) options.frames.push_back(frame);
  }
  return error.empty();
}

}  // namespace

bool parse_arguments(const std::vector<std::string>& args, Options& options, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // The next argument is always taken as the value, even when it starts with '-', so "--script
    // --ticks" reads "--ticks" as the script path.
    if (arg == "--script" || arg == "--ticks" || arg == "--time" || arg == "--dump-frame") {
      if (i + 1 == args.size()) {
        error = arg + " needs a value";
        return false;
      }
      if (!parse_value(arg, args[++i], options, error)) return false;
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option " + arg;
      return false;
    } else if (options.dir.empty()) {
      options.dir = arg;
    } else {
      error = "more than one DIR";
      return false;
    }
  }
  // Reached only with error still empty, since every refusal above returns at once.
  if (options.dir.empty()) error = "no DIR given";
  return error.empty();
}

}  // namespace orveld::runner
