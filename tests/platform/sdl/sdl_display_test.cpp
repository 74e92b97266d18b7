// The SDL display on SDL's dummy video driver: a copy to the screen uploads
// only the pixels that differ from what the screen shows, and a copy that
// changes nothing presents nothing, unless the window shows something else.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/sdl/screen_mirror.h"
#include "platform/sdl/sdl_display.h"

namespace platform {
namespace {

std::vector<int> as_list(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

TEST(ScreenMirror, FindsTheSmallestRectangleOfChangedPixelsInsideTheCopy) {
  constexpr int32_t kWidth = 64, kHeight = 48, kPitch = 70;  // the frame's rows are longer
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> changed;
    SDL_Rect within;
    SDL_Rect want;
  };
  const Case cases[] = {
      {"nothing changed", {}, {0, 0, kWidth, kHeight}, {0, 0, 0, 0}},
      {"the first pixel", {{0, 0}}, {0, 0, kWidth, kHeight}, {0, 0, 1, 1}},
      {"the last pixel", {{63, 47}}, {0, 0, kWidth, kHeight}, {63, 47, 1, 1}},
      {"two pixels far apart", {{5, 7}, {40, 3}}, {0, 0, kWidth, kHeight}, {5, 3, 36, 5}},
      {"a change outside the copy", {{5, 7}}, {10, 0, 20, 20}, {0, 0, 0, 0}},
      {"the copy's edges", {{10, 4}, {29, 19}, {30, 20}}, {10, 4, 20, 16}, {10, 4, 20, 16}},
      {"a copy past the screen", {{63, 0}}, {-10, -10, 200, 200}, {63, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    ScreenMirror mirror;
    mirror.reset(kWidth, kHeight);
    std::vector<uint16_t> frame(static_cast<size_t>(kPitch) * kHeight, 0);
    for (const auto& [x, y] : c.changed) frame[static_cast<size_t>(y) * kPitch + x] = 0xF800;
    EXPECT_EQ(as_list(mirror.take_changes(frame.data(), kPitch, c.within)), as_list(c.want)) << c.what;
    // What was taken is shown: the same copy again changes nothing.
    EXPECT_EQ(mirror.take_changes(frame.data(), kPitch, c.within).w, 0) << c.what;
  }
  // A change left out of one copy is found by the next that covers it.
  ScreenMirror mirror;
  mirror.reset(kWidth, kHeight);
  std::vector<uint16_t> frame(static_cast<size_t>(kPitch) * kHeight, 0);
  frame[5 * kPitch + 3] = 1;
  EXPECT_EQ(mirror.take_changes(frame.data(), kPitch, {10, 0, 20, 20}).w, 0);
  EXPECT_EQ(as_list(mirror.take_changes(frame.data(), kPitch, {0, 0, kWidth, kHeight})),
            (std::vector<int>{3, 5, 1, 1}));
}

class SdlDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // a window of exactly the game's size
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("Test", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, 0);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    display.attach(window, renderer, true);
    ASSERT_TRUE(display.create());
    ASSERT_TRUE(display.set_display_mode(640, 480, 16));
    ASSERT_TRUE(display.create_primary_surface());
    ASSERT_TRUE(display.create_back_surface(640, 480));
    ASSERT_EQ(display.lock_back_surface(frame), SurfaceResult::ok);
  }
  void TearDown() override {
    display.detach();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  void put(int32_t x, int32_t y, uint16_t colour) {
    frame.pixels[static_cast<size_t>(y) * (frame.pitch_bytes / 2) + x] = colour;
  }
  // Copies the rectangle and tells whether the window was presented.
  bool copy_presents(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const int32_t before = display.presents();
    EXPECT_EQ(display.copy_to_screen(left, top, right, bottom), SurfaceResult::ok);
    return display.presents() != before;
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SdlDisplay display;
  LockedSurface frame;
};

TEST_F(SdlDisplayTest, AnUnchangedCopyPresentsNothingAndAChangedOneUploadsOnlyWhatChanged) {
  // The window has shown nothing yet: the first copy is presented whole,
  // though the black frame equals the black screen.
  EXPECT_TRUE(copy_presents(0, 0, 640, 480));
  EXPECT_EQ(as_list(display.last_upload()), (std::vector<int>{0, 0, 640, 480}));
  // The game copies the cursor's square every tick, unchanged when idle.
  for (int tick = 0; tick < 3; ++tick) EXPECT_FALSE(copy_presents(300, 200, 332, 232));
  EXPECT_FALSE(copy_presents(0, 0, 640, 480));
  EXPECT_FALSE(copy_presents(10, 10, 10, 50));  // an empty rectangle

  put(310, 205, 0xFFFF);
  put(320, 220, 0x07E0);
  EXPECT_TRUE(copy_presents(300, 200, 332, 232));
  EXPECT_EQ(as_list(display.last_upload()), (std::vector<int>{310, 205, 11, 16}));
  EXPECT_FALSE(copy_presents(300, 200, 332, 232));

  // A clip painted the window: the next copy shows the game's picture again.
  display.window_painted_over();
  EXPECT_TRUE(copy_presents(300, 200, 332, 232));
  EXPECT_EQ(as_list(display.last_upload()), (std::vector<int>{300, 200, 32, 32}));
  EXPECT_FALSE(copy_presents(300, 200, 332, 232));

  // After the renderer lost its textures the restored picture is presented.
  display.mark_lost();
  EXPECT_EQ(display.copy_to_screen(0, 0, 640, 480), SurfaceResult::surface_lost);
  display.restore_surfaces();
  EXPECT_TRUE(copy_presents(0, 0, 1, 1));
  EXPECT_FALSE(copy_presents(0, 0, 640, 480));
}

TEST_F(SdlDisplayTest, TheUploadedPixelsReachTheWindow) {
  ASSERT_TRUE(copy_presents(0, 0, 640, 480));
  put(100, 50, 0xF800);  // pure red
  ASSERT_TRUE(copy_presents(0, 0, 640, 480));
  // The window of the game's size shows the picture pixel for pixel.
  uint32_t pixel = 0;
  const SDL_Rect at{100, 50, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0) << SDL_GetError();
  EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);
}

}  // namespace
}  // namespace platform
