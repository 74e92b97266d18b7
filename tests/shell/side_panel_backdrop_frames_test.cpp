// Everything that draws the whole side panel again (Tab, Shift+A, a right
// click on a portrait, a change of map) lays its backdrop picture through a
// clip of the whole screen. The picture shows only over the side panel and
// the band under the play area: in the frame of the redraw and a tick later
// the play area shows the world as drawing it afresh gives, and a panel open
// on its own backdrop stays on the screen as it was.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/map_files.h"
#include "fixtures/map_file_writer.h"
#include "interface/hotspot_codes.h"
#include "interface/keyboard_commands.h"
#include "interface/mouse_right_parts.h"
#include "interface/panel_toggles.h"
#include "game_keys.h"
#include "panel_scene.h"
#include "services/input_capture.h"
#include "world/party.h"

namespace orveld {
namespace {

using namespace test::panel_scene;

constexpr int32_t kOtherMap = 5;

struct SidePanelRedraw {
  const char* name;
  void (*tick)();  // the tick that draws the whole side panel again
  // Whether the tick leaves an open panel as it is: Tab also draws the
  // shown strip below the journal and the travel map, and the sheet again;
  // a change of map marks the new place on the travel map and cancels an
  // exchange.
  bool keeps_panels;
};

const SidePanelRedraw kRedraws[] = {
    {"Tab", [] { test::key_in_a_tick(KEY_NEXT_MEMBER); }, false},
    {"ShiftA",
     [] {
       test::key_in_a_tick(platform::VK_SHIFT);
       test::key_in_a_tick(KEY_ATTACK);
     },
     true},
    {"RightClickOnThePortrait",
     [] {
       test::right_click_at({mouse_x, mouse_y});  // where the pointer rests
       run_game_tick();
     },
     true},
    {"MapChange",
     [] {
       pending_map_change = kOtherMap;
       run_game_tick();
       EXPECT_EQ(current_map, kOtherMap);
     },
     false},
};

struct OpenPanel {
  const char* name;
  void (*open)();
};

const OpenPanel kNoPanel{"World", [] {}};
const OpenPanel kPanels[] = {
    {"Journal", toggle_journal_panel},
    {"TravelMap", toggle_travel_map},
    {"Sheet", toggle_character_panel},
    {"Dialogue", [] { talk_to(kVillager); }},
    {"Trade",
     [] {
       interlocutor = kVillager;
       open_trade();
       serve_trade_screen_request();
     }},
};

struct Case {
  SidePanelRedraw redraw;
  OpenPanel panel;
  int32_t hides_world;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.redraw.name << " " << c.panel.name << " " << c.hides_world; }

// The world alone once (it is drawn on every frame either way), each panel
// over the world, where it is drawn afresh on every frame too, and on its
// own backdrop where the tick leaves the panel as it is.
std::vector<Case> cases() {
  std::vector<Case> out;
  for (const SidePanelRedraw& redraw : kRedraws) {
    out.push_back({redraw, kNoPanel, 1});
    for (const OpenPanel& panel : kPanels) {
      out.push_back({redraw, panel, 0});
      if (redraw.keeps_panels) out.push_back({redraw, panel, 1});
    }
  }
  return out;
}

class SidePanelRedrawFrames : public test::PanelScene, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    set_up_scene(GetParam().hides_world);
    dir.write(map_file_name(kOtherMap), fixtures::write_map_file(*fixtures::make_map_image()));
  }

  // A panel on its own backdrop is drawn once and stays as it was; anything
  // else is drawn on every frame (the world, and the panel over it).
  void expect_play_area_kept(const std::vector<uint16_t>& panel_before, const char* when) {
    if (open_panel != PANEL_NONE && panel_hides_world != 0) {
      present_frame();
      EXPECT_TRUE(play_area() == panel_before) << "the panel is no longer on the screen " << when;
    } else {
      EXPECT_TRUE(play_area_is_as_drawn_afresh()) << "the play area is not the world " << when;
    }
  }
};

TEST_P(SidePanelRedrawFrames, ThePlayAreaStaysAsItIs) {
  const Case& c = GetParam();
  // The pointer rests on the hero's portrait through the test, the cursor
  // off the play area.
  const std::optional<Point> portrait = place_of(make_hotspot(HOT_PORTRAIT, 0));
  ASSERT_TRUE(portrait.has_value()) << "no portrait to rest the pointer on";
  mouse_x = portrait->x;
  mouse_y = portrait->y;
  c.panel.open();
  ASSERT_EQ(open_panel == PANEL_NONE, c.panel.open == kNoPanel.open);
  present_frame();
  const std::vector<uint16_t> before = play_area();

  c.redraw.tick();
  expect_play_area_kept(before, "in the frame of the redraw");
  run_game_tick();
  expect_play_area_kept(before, "a tick later");
}

INSTANTIATE_TEST_SUITE_P(SidePanel, SidePanelRedrawFrames, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           const Case& c = info.param;
                           return std::string(c.redraw.name) + "_" + c.panel.name +
                                  (c.panel.open == kNoPanel.open ? "" : backdrop_suffix(c.hides_world));
                         });

}  // namespace
}  // namespace orveld
