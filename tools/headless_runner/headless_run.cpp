#include "headless_runner/headless_run.h"

#include <filesystem>

#include "common/cp866.h"
#include "common/state_registry.h"
#include "headless_runner/frame_dumps.h"
#include "platform/headless/headless_backend.h"
#include "platform/window.h"
#include "services/shutdown_request.h"
#include "shell/entry_point.h"

namespace orveld::runner {

int run_headless(const Options& options, const std::vector<platform::ScriptEvent>& events,
                 const std::function<void(uint32_t)>& after_tick, std::ostream& out,
                 std::ostream& err) {
  platform::HeadlessBackend backend;
  backend.headless_sound().keep_started(false);  // a long run must not pile them up
  for (const auto& e : events) backend.schedule(e);
  // What the screen shows after the tick (its frame has been presented).
  FrameDumps frames(options.frames);
  backend.set_tick_observer([&](uint32_t tick) {
    frames.after_tick(tick, backend.headless_display(), err);
    if (after_tick) after_tick(tick);
  });

  std::error_code ec;
  std::filesystem::current_path(options.dir, ec);
  if (ec) {
    err << "orveld-headless: cannot enter " << options.dir << ": " << ec.message() << "\n";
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
  reset_all_state();

  const int32_t result = WinMain(0, 0, "", platform::SW_SHOWNORMAL);

  const bool fatal = fatal_message[0] != '\0';
  if (fatal) err << "fatal message: " << cp866_to_utf8(fatal_message) << "\n";
  const bool frames_written = frames.all_written(err);
  const int status = result == 1 && !fatal && frames_written ? 0 : 1;
  // WinMain's 1 is an orderly end: its number would only puzzle a reader there.
  if (result == 1 && !fatal)
    out << "ended in order after " << backend.ticks_sent() << " ticks\n";
  else
    out << "WinMain returned " << result << " after " << backend.ticks_sent() << " ticks\n";
  out << "exit status " << status << "\n";
  platform::set_backend(nullptr);
  return status;
}

}  // namespace orveld::runner
