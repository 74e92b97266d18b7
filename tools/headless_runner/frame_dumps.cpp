/*
 * Keeps a written flag beside each requested frame: after_tick writes the requests due at that
 * tick and records the result, and all_written, called after the run, reads those flags together
 * with the last tick seen.
 */
#include "headless_runner/frame_dumps.h"

#include <filesystem>

namespace orveld::runner {

FrameDumps::FrameDumps(std::vector<FrameRequest> frames)
    : frames_(std::move(frames)), written_(frames_.size(), false) {
  for (auto& frame : frames_) frame.file = std::filesystem::absolute(frame.file).string();
}

void FrameDumps::after_tick(uint32_t tick, const platform::HeadlessDisplay& display,
                            std::ostream& err) {
  last_tick_ = tick;
  for (size_t i = 0; i < frames_.size(); ++i) {
    if (frames_[i].tick != tick) continue;
    written_[i] = display.write_screen_png(frames_[i].file);
    if (!written_[i])
      err << "orveld-headless: cannot write frame " << tick << " to " << frames_[i].file << "\n";
  }
}

bool FrameDumps::all_written(std::ostream& err) const {
  bool all = true;
  for (size_t i = 0; i < frames_.size(); ++i) {
    if (written_[i]) continue;
    all = false;
    // An unwritten frame at or before the last tick already had its failed write reported by
    // after_tick, so only ticks past the end get a message here.
    if (frames_[i].tick > last_tick_)
      err << "orveld-headless: no frame " << frames_[i].tick << " for " << frames_[i].file
          << ": the run ended after " << last_tick_ << " ticks\n";
  }
  return all;
}

}  // namespace orveld::runner
