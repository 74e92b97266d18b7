// orveld-render-scene: renders a scene of the scene kit to a PNG file, to
// look at the renderer's work without a test failing.
//
//   orveld-render-scene <scene> <out.png> [--layout 640|800] [--format 565|555]

#include <cstdio>
#include <string>
#include <string_view>

#include "common/state_registry.h"
#include "fixtures/scene_kit.h"
#include "platform/backend.h"
#include "platform/headless/png_file.h"

namespace {

// Prints the usage line and then every scene name the kit offers, space separated on one line. It
// returns 2, which main passes on as its exit code.
int usage() {
  std::fprintf(stderr, "usage: orveld-render-scene <scene> <out.png> [--layout 640|800] [--format 565|555]\nscenes:");
  for (std::string_view name : orveld::fixtures::scene_names())
    std::fprintf(stderr, " %.*s", static_cast<int>(name.size()), name.data());
  std::fprintf(stderr, "\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string scene = argv[1];
  const std::string out = argv[2];
  orveld::fixtures::SceneDisplay display;
  // Options come in pairs, so each flag must have a value after it. For example "--layout 800"
  // sets layout 1 and "--format 555" picks PIXEL_FORMAT_555. An unknown flag, an unknown value or
  // a missing value all end in the usage text.
  for (int i = 3; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (i + 1 >= argc) return usage();
    const std::string_view value = argv[++i];
    if (option == "--layout" && (value == "640" || value == "800"))
      display.layout = value == "640" ? 0 : 1;
    else if (option == "--format" && (value == "565" || value == "555"))
      display.format = value == "565" ? orveld::PIXEL_FORMAT_565 : orveld::PIXEL_FORMAT_555;
    else
      return usage();
  }
  // The headless backend is installed and all state is reset before the scene is built, so the
  // scene starts from a fresh game state.
  platform::HeadlessBackend backend;
  platform::set_backend(&backend);
  orveld::reset_all_state();
  orveld::fixtures::SceneData data;
  if (!orveld::fixtures::build_scene(scene, backend, display, data)) {
    std::fprintf(stderr, "orveld-render-scene: no scene \"%s\" in that display\n", scene.c_str());
    return usage();
  }
  const platform::HeadlessSurface& screen = orveld::fixtures::present_scene_frame(backend);
  // The PNG writer needs the width of the green channel: 6 bits for the 565 format and 5 for 555.
  const int green_bits = display.format == orveld::PIXEL_FORMAT_565 ? 6 : 5;
  if (!platform::write_png_file(out, screen.pixels.data(), screen.width, screen.height, green_bits)) {
    std::fprintf(stderr, "orveld-render-scene: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
