// orveld-headless: runs the game on the headless back-end, fed by scripted
// input, and reports how it ended.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp866.h"
#include "common/state_registry.h"
#include "headless_runner/frame_dumps.h"
#include "headless_runner/runner_options.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/input_script.h"
#include "platform/window.h"
#include "services/shutdown_request.h"
#include "shell/entry_point.h"

namespace {

// Schedules the events of the script file; false (with the reason on
// standard error) when it cannot be read or has a bad line.
bool schedule_script(const std::string& path, platform::HeadlessBackend& backend) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "orveld-headless: cannot read " << path << "\n";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<platform::ScriptEvent> events;
  std::string error;
  if (!platform::parse_input_script(text.str(), events, error)) {
    std::cerr << "orveld-headless: " << path << ": " << error << "\n";
    return false;
  }
  for (const auto& e : events) backend.schedule(e);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orveld::runner;
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << kUsage << platform::kInputScriptHelp;
      return 0;
    }
  }
  Options options;
  std::string error;
  if (!parse_arguments(args, options, error)) {
    std::cerr << "orveld-headless: " << error << "\n" << kUsage;
    return 2;
  }

  platform::HeadlessBackend backend;
  backend.headless_sound().keep_started(false);  // a long run must not pile them up
  if (!options.script.empty() && !schedule_script(options.script, backend)) return 2;
  // What the screen shows after the tick (its frame has been presented).
  FrameDumps frames(options.frames);
  backend.set_tick_observer(
      [&](uint32_t tick) { frames.after_tick(tick, backend.headless_display(), std::cerr); });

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

  const bool fatal = orveld::fatal_message[0] != '\0';
  if (fatal)
    std::cerr << "fatal message: " << orveld::cp866_to_utf8(orveld::fatal_message) << "\n";
  const bool frames_written = frames.all_written(std::cerr);
  const int status = result == 1 && !fatal && frames_written ? 0 : 1;
  // WinMain's 1 is an orderly end: its number would only puzzle a reader there.
  if (result == 1 && !fatal)
    std::cout << "ended in order after " << backend.ticks_sent() << " ticks\n";
  else
    std::cout << "WinMain returned " << result << " after " << backend.ticks_sent() << " ticks\n";
  std::cout << "exit status " << status << "\n";
  return status;
}
