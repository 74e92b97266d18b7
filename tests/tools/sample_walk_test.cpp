// A walker of the sample world moves with its selection marker: on the
// screen, the hero's figure and the armour it wears advance at every tick
// of a walk, in the direction it walks, from cell to cell and in each
// facing it takes.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "fixtures/scene_cast.h"
#include "graphics/pixel_format.h"
#include "shell/entry_point.h"
#include "tools/sample_run_fixture.h"
#include "world/geometry.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

struct Box {
  int32_t left, top, right, bottom;
};

// The box round every screen pixel of a colour (5-5-5) in the play area.
std::optional<Box> box_of(const platform::HeadlessSurface& screen, uint16_t colour) {
  const uint16_t shown = convert_colour_555_to_565(colour);
  std::optional<Box> box;
  for (int32_t y = 0; y < screen.height; ++y)
    for (int32_t x = 0; x < screen.width; ++x) {
      if (screen.at(x, y) != shown) continue;
      if (!box) box = Box{x, y, x, y};
      box = Box{std::min(box->left, x), std::min(box->top, y), std::max(box->right, x), std::max(box->bottom, y)};
    }
  return box;
}

// Screen pixels from a cell's centre to its neighbour's in each facing.
Pixel facing_vector(int32_t facing) {
  const Cell from{10, 10};
  const Pixel a = get_cell_centre_pixel(from), b = get_cell_centre_pixel(neighbour_of(from, facing));
  return {b.x - a.x, b.y - a.y};
}

using SampleWalk = test::SampleRunTest;

TEST_F(SampleWalk, TheHerosFigureAdvancesAtEveryTickOfItsWalk) {
  // The end-to-end run up to its first walk: the hero goes south of the
  // village to the sword on the road, turning on the way.
  schedule_sample_run(100);
  struct Seen {
    int32_t facing;
    Box body, armour;
  };
  std::optional<Seen> last;
  std::set<int32_t> facings;
  int32_t walking_ticks = 0;
  backend.set_tick_observer([&](uint32_t tick) {
    const CharacterRecord& h = characters[hero];
    const bool walking = h.action == ACTION_WALK || h.action == ACTION_WALK_UNARMED;
    const auto& screen = backend.headless_display().primary();
    const auto body = box_of(screen, fixtures::scene_colours::kTunic);
    const auto armour = box_of(screen, fixtures::scene_colours::kArmour);
    if (!walking || !body || !armour) {
      last.reset();
      return;
    }
    const Seen now{h.facing, *body, *armour};
    // A walker turning to its next step stands for a tick, its marker too.
    if (last && last->facing == now.facing) {
      ++walking_ticks;
      facings.insert(now.facing);
      const Pixel towards = facing_vector(now.facing);
      for (const auto& [was, is, part] : {std::tuple{last->body, now.body, "body"},
                                          std::tuple{last->armour, now.armour, "armour"}}) {
        const int32_t dx = is.left - was.left, dy = is.bottom - was.bottom;
        EXPECT_GT(dx * towards.x + dy * towards.y, 0)
            << "tick " << tick << ", facing " << now.facing << ": the " << part << " moved by " << dx << ", "
            << dy;
      }
    }
    last = now;
  });
  WinMain(0, 0, "", 1);
  EXPECT_GE(walking_ticks, 24) << "two cells at least";
  EXPECT_GE(facings.size(), 2u);
}

}  // namespace
}  // namespace orveld
