// A village surrenders in the middle of play: the message in the bar, the
// clip, and the game again when a key ends it; the buildings' sets are
// counted in the same tick.

#include <gtest/gtest.h>

#include "common/random.h"
#include "economy/building_looks.h"
#include "economy/economy_tables.h"
#include "fixtures/records.h"
#include "fixtures/world_scenarios.h"
#include "interface/message_line.h"
#include "media_fixture.h"
#include "shell/game_tick.h"
#include "shell/window_procedure.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr uint8_t kMap = 2;
constexpr int32_t kGroup = 1;

class VillageSurrenderRun : public test::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    fixtures::install_character_animations(sprites);
    screen_state = SCREEN_GAME;
    current_map = kMap;
    random_seed(7);  // no ambient sound in the tick
    hero = 0;
    party_group = 0;
    groups[0] = fixtures::party_group_record(1, 30, 30, kMap);
    // A hero against three villagers of no strength, who attack.
    fixtures::place_character(0, {30, 30}, 0, CLASS_WARRIOR, {.strength = 100});
    fixtures::place_group(kGroup, VILLAGE_GROUP, kMap, 10, {{20, 20}, {20, 22}, {20, 24}}, CLASS_BRAVE);
    groups[kGroup].mode = GROUP_ATTACKING;
    VillageRecord& v = villages[0];
    v = fixtures::village_on(kMap, kGroup);
    v.flags = VILLAGE_HOSTILE | VILLAGE_FOREIGN | VILLAGE_INDEPENDENT;
    // A building the villagers rebuild at the same upkeep, once at peace.
    map_object_count = 1;
    map_objects[0].type = 6;
    v.buildings[0] = {36, BUILDING_RUIN, 0, {0, 0}, 0};
    world_step_counter = 8;  // the next world step is the village upkeep's
    write_clip("DEFEAT2.FLM");
    enable_step_trace(true);
  }
  fixtures::CharacterSprites sprites;
};

TEST_F(VillageSurrenderRun, TheMessageAndTheClipThenTheGameGoesOn) {
  run_game_tick();
  EXPECT_EQ(villages[0].flags & VILLAGE_SURRENDERED, VILLAGE_SURRENDERED);
  EXPECT_EQ(groups[kGroup].mode, GROUP_CALM);
  EXPECT_EQ(logged("clip.play ORVELD\\VIDEO\\DEFEAT2.FLM").size(), 1u);
  EXPECT_EQ(video_playing, 1);
  EXPECT_EQ(traced("draw_message_line").size(), 1u);
  EXPECT_EQ(message_clear_ticks, kMessageShowTicks);
  // The pen stands at stage 0 and its look's sets were counted in the tick.
  EXPECT_EQ(map_objects[0].type, 0);
  EXPECT_EQ(building_look_requests[0], kNoLookRequest);

  clear_step_trace();
  post(platform::WM_KEYDOWN, platform::VK_ESCAPE);
  EXPECT_EQ(main_loop_step(), LoopStep::dispatched);
  EXPECT_EQ(video_playing, 0);
  EXPECT_EQ(screen_state, SCREEN_GAME);
  EXPECT_EQ(traced_steps(), (std::vector<std::string>{"draw_panel -1", "restore_inventory_strip"}));

  // The game goes on; the village never surrenders twice.
  world_step_counter = 24;
  groups[kGroup].mode = GROUP_ATTACKING;
  platform::clear_call_log();
  run_game_tick();
  EXPECT_TRUE(logged("clip.play").empty());
  EXPECT_EQ(video_playing, 0);
}

}  // namespace
}  // namespace orveld
