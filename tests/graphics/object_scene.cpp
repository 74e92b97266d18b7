/*
 * Prepares each object-scene test with the first screen layout, a pitch equal to the screen width,
 * the camera at (0, 0) on map 1, shadows off, a frame filled with kSceneBlank and game memory
 * allocated.
 */
#include "graphics/object_scene.h"

#include "graphics/blitter_state.h"
#include "services/game_memory.h"
#include "services/options.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld::test {

void ObjectScene::SetUp() {
  GameTest::SetUp();
  apply_screen_layout(kScreenLayouts[0]);
  set_surface_pitch(screen_width);
  scroll_x = scroll_y = 0;
  current_map = 1;
  option_shadows = 0;
  frame.assign(static_cast<size_t>(screen_width) * screen_height, kSceneBlank);
  ASSERT_GT(allocate_game_memory(1 << 20, 1 << 20), 0);
}

}  // namespace orveld::test
