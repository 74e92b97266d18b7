// orveld-headless: runs the game on the headless back-end, fed by scripted
// input, and reports how it ended.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp866.h"
#include "common/state_registry.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/input_script.h"
#include "platform/window.h"
#include "shell/entry_point.h"
#include "shell/shutdown_request.h"

namespace {

constexpr uint32_t kDefaultTicks = 600;  // one minute of game time

const char* const kUsage =
    "usage: orveld-headless DIR [--script FILE] [--ticks N] [--time HH:MM:SS.cc]\n"
    "                           [--dump-frame TICK:FILE.png]...\n"
    "Runs the game with DIR as its current directory on the headless back-end:\n"
    "no window, no sound, a virtual clock that jumps to the next tick or event.\n"
    "  --script FILE      scripted input (format below)\n"
    "  --ticks N          close the window after N ticks (default 600); the run\n"
    "                     also ends when nothing more can happen\n"
    "  --time HH:MM:SS.cc local time of day at start (seeds the random generator)\n"
    "  --dump-frame T:F   write the frame after tick T to the PNG file F\n"
    "Prints the exit status and any fatal message. Exit status: 0 after an\n"
    "orderly end, 1 after a failed start or a fatal message, 2 for bad arguments.\n\n";

struct Options {
  std::string dir;
  std::string script;
  uint32_t ticks = kDefaultTicks;
  bool have_time = false;
  platform::LocalTime time;
  struct FrameDump {
    uint32_t tick;
    std::string file;
  };
  std::vector<FrameDump> frame_dumps;
};

bool parse_u32(std::string_view text, uint32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "HH:MM:SS.cc"
bool parse_time(const std::string& text, platform::LocalTime& out) {
  uint32_t h, m, s, cc;
  if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return false;
  if (!parse_u32(std::string_view(text).substr(0, 2), h) ||
      !parse_u32(std::string_view(text).substr(3, 2), m) ||
      !parse_u32(std::string_view(text).substr(6, 2), s) ||
      !parse_u32(std::string_view(text).substr(9, 2), cc) || h > 23 || m > 59 || s > 59)
    return false;
  out.hour = static_cast<uint16_t>(h);
  out.minute = static_cast<uint16_t>(m);
  out.second = static_cast<uint16_t>(s);
  out.milliseconds = static_cast<uint16_t>(cc * 10);
  return true;
}

bool parse_arguments(int argc, char** argv, Options& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--script" || arg == "--ticks" || arg == "--time" || arg == "--dump-frame") {
      const char* v = value();
      if (!v) {
        error = arg + " needs a value";
        return false;
      }
      if (arg == "--script") {
        options.script = v;
      } else if (arg == "--ticks") {
        if (!parse_u32(v, options.ticks)) error = "bad tick count '" + std::string(v) + "'";
      } else if (arg == "--time") {
        options.have_time = parse_time(v, options.time);
        if (!options.have_time) error = "bad time '" + std::string(v) + "' (HH:MM:SS.cc)";
      } else {
        const std::string dump = v;
        const size_t colon = dump.find(':');
        uint32_t tick;
        if (colon == std::string::npos || colon + 1 == dump.size() ||
            !parse_u32(std::string_view(dump).substr(0, colon), tick))
          error = "bad frame dump '" + dump + "' (TICK:FILE.png)";
        else
          options.frame_dumps.push_back({tick, dump.substr(colon + 1)});
      }
      if (!error.empty()) return false;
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
  if (options.dir.empty()) error = "no DIR given";
  return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << kUsage << platform::kInputScriptHelp;
      return 0;
    }
  }
  Options options;
  std::string error;
  if (!parse_arguments(argc, argv, options, error)) {
    std::cerr << "orveld-headless: " << error << "\n" << kUsage;
    return 2;
  }

  platform::HeadlessBackend backend;
  if (!options.script.empty()) {
    std::ifstream in(options.script, std::ios::binary);
    if (!in) {
      std::cerr << "orveld-headless: cannot read " << options.script << "\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<platform::ScriptEvent> events;
    if (!platform::parse_input_script(text.str(), events, error)) {
      std::cerr << "orveld-headless: " << options.script << ": " << error << "\n";
      return 2;
    }
    for (const auto& e : events) backend.schedule(e);
  }
  // What the screen shows after the tick (its frame has been presented).
  // Paths are taken before the run enters DIR.
  for (auto& dump : options.frame_dumps)
    dump.file = std::filesystem::absolute(dump.file).string();
  bool dumps_ok = true;
  backend.set_tick_observer([&](uint32_t tick) {
    for (const auto& dump : options.frame_dumps) {
      if (dump.tick != tick) continue;
      if (!backend.headless_display().write_screen_png(dump.file)) {
        std::cerr << "orveld-headless: cannot write the frame of tick " << tick << " to "
                  << dump.file << "\n";
        dumps_ok = false;
      }
    }
  });

  std::error_code ec;
  std::filesystem::current_path(options.dir, ec);
  if (ec) {
    std::cerr << "orveld-headless: cannot enter " << options.dir << ": " << ec.message() << "\n";
    return 2;
  }
  if (options.have_time) {
    platform::LocalTime t = backend.local_time();
    t.hour = options.time.hour;
    t.minute = options.time.minute;
    t.second = options.time.second;
    t.milliseconds = options.time.milliseconds;
    backend.set_local_time(t);
  }
  backend.set_auto_advance(true);
  backend.set_tick_limit(options.ticks);
  platform::set_backend(&backend);
  // The game starts from the values every module's reset gives, as every test does.
  orveld::reset_all_state();

  const int32_t result = orveld::WinMain(0, 0, "", platform::SW_SHOWNORMAL);

  std::cout << "WinMain returned " << result << " after " << backend.ticks_sent() << " ticks\n";
  const bool fatal = orveld::fatal_message[0] != '\0';
  if (fatal)
    std::cerr << "fatal message: " << orveld::cp866_to_utf8(orveld::fatal_message) << "\n";
  for (const auto& dump : options.frame_dumps)
    if (dump.tick > backend.ticks_sent())
      std::cerr << "orveld-headless: no frame " << dump.tick << " to write to " << dump.file << "\n";
  const int status = result == 1 && !fatal && dumps_ok ? 0 : 1;
  std::cout << "exit status " << status << "\n";
  return status;
}
