#pragma once
// The frames asked for with --dump-frame: each is written to its PNG file
// after its tick, and a frame that was not written fails the run.

#include <cstdint>
#include <ostream>
#include <vector>

#include "headless_runner/runner_options.h"
#include "platform/headless/headless_display.h"

namespace orveld::runner {

class FrameDumps {
 public:
  /// Takes the files' paths as seen from the current directory now, before
  /// the run enters the game's directory.
  explicit FrameDumps(std::vector<FrameRequest> frames);
  /// Writes the frames of `tick` from what the screen shows; a failed write
  /// is reported on `err`.
  void after_tick(uint32_t tick, const platform::HeadlessDisplay& display, std::ostream& err);
  /// After the run: reports on `err` every frame whose tick never came;
  /// true when every frame was written.
  bool all_written(std::ostream& err) const;

 private:
  std::vector<FrameRequest> frames_;
  std::vector<bool> written_;
  uint32_t last_tick_ = 0;
};

}  // namespace orveld::runner
