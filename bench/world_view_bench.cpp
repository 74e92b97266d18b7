// A whole frame of the busy scene (800 x 600), drawn as the game draws it:
// present_frame drawing the world view into the frame surface and copying it
// to the screen, timed beside a memcpy of the frame in the same run; by day,
// and on a night with the fires' light on the ground around them. The aim:
// a median under 1.5 ms per frame on one core, under 10 times the memcpy.

#include <benchmark/benchmark.h>

#include <vector>

#include "common/state_registry.h"
#include "fixtures/scene_kit.h"
#include "frame_timing.h"
#include "platform/backend.h"

namespace {

using namespace orveld;
using namespace orveld::bench;

void run_scene_frames(benchmark::State& state, const char* scene) {
  platform::HeadlessBackend backend;
  platform::set_backend(&backend);
  reset_all_state();
  fixtures::SceneData data;
  if (!fixtures::build_scene(scene, backend, {1, PIXEL_FORMAT_565}, data)) {
    state.SkipWithError("the scene cannot be built");
    return;
  }
  std::vector<uint16_t> copy_target(kFramePixels, 0x8410);
  run_frame_benchmark(state, copy_target, [&] { fixtures::present_scene_frame(backend); });
  reset_all_state();
  platform::set_backend(nullptr);
}

void BM_BusyWorldViewFrame(benchmark::State& state) { run_scene_frames(state, "busy"); }
BENCHMARK(BM_BusyWorldViewFrame)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BusyNightWorldViewFrame(benchmark::State& state) { run_scene_frames(state, "busy_night"); }
BENCHMARK(BM_BusyNightWorldViewFrame)->UseManualTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
