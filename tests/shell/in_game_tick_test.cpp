#include "shell/in_game_tick.h"

#include "common/random.h"
#include "common/step_trace.h"
#include "data/map_loading.h"
#include "data/streaming.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "graphics/display_device.h"
#include "graphics/draw_queues.h"
#include "graphics/world_view.h"
#include "interface/keyboard_commands.h"
#include "interface/message_line.h"
#include "interface/panel_buttons.h"
#include "services/shutdown_request.h"
#include "services/video_clips.h"
#include "shell/game_tick.h"
#include "shell/screen_states.h"
#include "open_trade_scene.h"
#include "shell_fixture.h"
#include "sound_test_support.h"
#include "fixtures/item_census.h"
#include "fixtures/records.h"
#include "world/cell_grid.h"
#include "world/map_exits.h"
#include "world/party.h"
#include "world/selection.h"
#include "world/world_tables.h"
#include "world/world_step.h"

namespace orveld {
namespace {

using Log = std::vector<std::string>;

const Log kWorldStep = {"update_missiles", "update_groups", "update_map_object_animations",
                        "update_world_upkeep"};

Log concat(std::initializer_list<Log> parts) {
  Log out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class InGameTick : public test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    screen_state = SCREEN_GAME;
    current_map = 2;
    random_seed(7);  // its first draws give no ambient sound
    enable_step_trace(true);
  }
  // The steps of one tick.
  static Log log_of_tick(int32_t key = 0) {
    clear_step_trace();
    run_in_game_tick(key);
    EXPECT_EQ(dropped_steps(), 0u);
    return traced_steps();
  }
};

TEST_F(InGameTick, OrderOfWorkAtSpeedZero) {
  sprite_set_queue_count = 2;
  sound_queue_count = 1;
  // Streaming comes after the world steps and before the commands: the
  // queues as the last step ends and as the key is served.
  std::vector<std::pair<int32_t, int32_t>> queues;
  set_step_observer([&](const std::string& e) {
    if (e == "update_world_upkeep" || e.rfind("handle_game_key", 0) == 0)
      queues.emplace_back(sprite_set_queue_count, sound_queue_count);
  });
  EXPECT_EQ(log_of_tick('M'),
            concat({{"scroll_view"},
                    kWorldStep,
                    {"load_next_queued_sprite_set", "load_next_queued_sound", "handle_game_key 77",
                     "handle_game_mouse"}}));
  EXPECT_EQ(queues, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {1, 0}}));
  EXPECT_EQ(world_step_counter, 1);
  EXPECT_EQ(sprite_set_queue_count, 1);  // one set per tick
  log_of_tick();
  EXPECT_EQ(sprite_set_queue_count, 0);
}

TEST_F(InGameTick, GameSpeedAddsWorldSteps) {
  for (int32_t speed : {0, 1, 2}) {
    game_speed = speed;
    world_step_counter = 0;
    log_of_tick();
    EXPECT_EQ(world_step_counter, 1 + speed);
    EXPECT_EQ(traced("update_groups").size(), static_cast<size_t>(1 + speed));
  }
}

TEST_F(InGameTick, HeroDyingInTheSecondStepSkipsOnlyTheThirdAndTheTickGoesOn) {
  game_speed = 2;
  int groups = 0;
  set_step_observer([&](const std::string& e) {
    if (e == "update_groups" && ++groups == 2) characters[hero].kind |= DEAD;
  });
  const Log log = log_of_tick();
  EXPECT_EQ(world_step_counter, 2);
  EXPECT_EQ(log.back(), "handle_game_mouse");  // streaming, redraw and commands still ran
  // The next tick starts the game-over clip and does nothing else.
  EXPECT_EQ(log_of_tick(), Log{"play_video_clip GAMEOVER.FLM"});
  EXPECT_EQ(return_state, SCREEN_ENTER_MENU);
  EXPECT_EQ(game_in_progress, 0);  // Continue and Save are off in the menu
  // Without the clip the game goes to the menu at the end of the tick.
  serve_clip_requests();
  EXPECT_EQ(screen_state, SCREEN_ENTER_MENU);
}

TEST_F(InGameTick, AClipStartedInAnExtraStepStopsTheSteps) {
  game_speed = 2;
  int missiles = 0;
  set_step_observer([&](const std::string& e) {
    if (e == "update_missiles" && ++missiles == 1) video_playing = 1;  // the first step
  });
  log_of_tick();
  EXPECT_EQ(world_step_counter, 2);  // the first step is never followed by the test
}

TEST_F(InGameTick, AMapChangeToTheCurrentMapOnlyPlacesTheParty) {
  pending_map_change = 2;
  sprite_set_queue_count = 3;  // sets queued meanwhile keep streaming
  EXPECT_EQ(log_of_tick(), concat({{"scroll_view", "place_party", "center_view_on",
                                    "reset_panel_buttons", "draw_panel -1"},
                                   kWorldStep,
                                   {"load_next_queued_sprite_set", "handle_game_mouse"}}));
  EXPECT_EQ(pending_map_change, 0);
  EXPECT_EQ(sprite_set_queue_count, 2);
  EXPECT_EQ(scroll_x, 58);  // centred on the hero, as far as the map's margin allows
  EXPECT_EQ(scroll_y, 32);
}

TEST_F(InGameTick, AMapChangeLoadsTheMapAndAllItsSpriteSets) {
  dir.write("ORVELD.5", {0});
  pending_map_change = 5;
  // Sets still waiting for the old map are dropped with its queue; the new
  // map (no creatures, no objects) queues none.
  sprite_set_queue_count = 2;
  // An item put down on the old map goes with the map.
  items.fill(fixtures::item_of(ITEM_FREE, 0));
  items[7] = fixtures::item_of(ITEM_BLADE, 0);
  ASSERT_EQ(drop_item_at(40, 20, 7), 1);
  EXPECT_EQ(log_of_tick(),
            concat({{"scroll_view", "remove_dead_characters 2", "store_visible_piles", "load_map 0",
                     "center_view_on",
                     "reset_panel_buttons", "draw_panel -1"},
                    kWorldStep,
                    {"handle_game_mouse"}}));
  EXPECT_EQ(sprite_set_queue_count, 0);  // every set was loaded within the tick
  EXPECT_EQ(current_map, 5);
  EXPECT_EQ(pending_map_change, 0);
  EXPECT_TRUE(is_item_free(items[7]));
  EXPECT_EQ(pile_count, 0);
}

TEST_F(InGameTick, WhatTheLastFrameShowedUnderThePointerGoesWithTheOldMap) {
  dir.write("ORVELD.5", {0});
  pending_map_change = 5;
  hovered_character = &characters[7];
  hovered_object = &map_objects[3];
  run_in_game_tick(0);  // a click in this tick must not reach the old map's records
  EXPECT_EQ(hovered_character, nullptr);
  EXPECT_EQ(hovered_object, nullptr);
}

// The hero offered his blade to a villager when the party left the map: the
// exchange is cancelled before anything of the old map goes.
TEST_F(InGameTick, AMapChangeCancelsAnOpenExchangeFirst) {
  dir.write("ORVELD.5", {0});
  items.fill(fixtures::item_of(ITEM_FREE, 0));
  items[7] = fixtures::item_of(ITEM_BLADE, 0);
  items[8] = fixtures::item_of(ITEM_AXE, 3);
  groups[party_group] = fixtures::party_group_record(1, 0, 0, 2);
  groups[1] = fixtures::party_group_record(1, 0, 0, 2);
  groups[1].first_member = 4;
  characters[hero] = fixtures::make_character();
  characters[hero].backpack[0] = 7;
  characters[4] = fixtures::make_character({.group = 1});
  characters[4].backpack[0] = 8;
  selected_character = character_number(hero);
  interlocutor = 4;
  open_panel = PANEL_TRADE;
  exchange_partner = kExchangePerson;
  trade_lists[1][0] = 7;  // on offer, and the villager's axe asked for
  trade_lists[3][0] = 8;
  pending_map_change = 5;
  const Log log = log_of_tick();
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[1], "cancel_open_exchange");
  EXPECT_EQ(log[2], "remove_dead_characters 2");
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(characters[hero].backpack[0], 7);
  EXPECT_EQ(characters[4].backpack[0], 8);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

// The party on map 2 with the hero standing in an exit zone to map 5.
void stand_in_an_exit_zone() {
  groups[party_group] = fixtures::party_group_record(1, 0, 0, 2);
  characters[hero] = fixtures::make_character({.row = 40, .col = 20});
  occupy_cell({40, 20}, character_number(hero));
  exit_zones[0] = fixtures::exit_zone(2, 5, 38, 18, 42, 22, 100, 50);
  exit_zone_count = 1;
}

TEST_F(InGameTick, AnExitTakenInTheWorldStepIsServedAtTheStartOfTheNextTick) {
  dir.write("ORVELD.5", {0});
  stand_in_an_exit_zone();
  sprite_set_queue_count = 2;
  sound_queue_count = 1;
  bool walked_in = false;
  set_step_observer([&](const std::string& e) {
    if (e != "update_groups" || walked_in) return;
    walked_in = true;
    check_map_exit(hero);  // the hero's walk ends on the exit cell
  });
  // The request holds the sprite sets back; sounds still stream.
  EXPECT_EQ(log_of_tick(), concat({{"scroll_view"}, kWorldStep, {"load_next_queued_sound",
                                                                 "handle_game_mouse"}}));
  EXPECT_EQ(pending_map_change, 5);
  EXPECT_EQ(sprite_set_queue_count, 2);
  EXPECT_EQ(current_map, 2);
  // The sets held back are dropped with the old map's queue.
  EXPECT_EQ(log_of_tick(),
            concat({{"scroll_view", "remove_dead_characters 2", "store_visible_piles", "load_map 0",
                     "center_view_on", "reset_panel_buttons", "draw_panel -1"},
                    kWorldStep,
                    {"handle_game_mouse"}}));
  EXPECT_EQ(sprite_set_queue_count, 0);
  EXPECT_EQ(current_map, 5);
  EXPECT_EQ(pending_map_change, 0);
  EXPECT_EQ(groups[party_group].home_row_min, 100);
  EXPECT_EQ(groups[party_group].home_col_min, 50);
}

TEST_F(InGameTick, ARequestForTheCurrentMapPutsThePartyDownAtTheNewEntry) {
  stand_in_an_exit_zone();
  groups[party_group].map = 2;
  request_map_change(2, 120, 60, DIR_S);
  EXPECT_EQ(log_of_tick(), concat({{"scroll_view", "place_party", "center_view_on",
                                    "reset_panel_buttons", "draw_panel -1"},
                                   kWorldStep,
                                   {"handle_game_mouse"}}));
  const CharacterRecord& h = characters[hero];
  EXPECT_EQ(h.row, 120);
  EXPECT_EQ(h.col, 60);
  EXPECT_EQ(h.facing, DIR_S);
  EXPECT_EQ(cell_occupant({120, 60}), character_number(hero));
  EXPECT_EQ(cell_occupant({40, 20}), 0);  // the old cell is left
}

TEST_F(InGameTick, AMapNumberPastTheWorldEndsTheProgramLikeAMissingMap) {
  dir.write("ORVELD.60", {0});
  pending_map_change = 60;
  log_of_tick();
  EXPECT_STREQ(fatal_message, "Map not load!");
  EXPECT_EQ(visited_maps, decltype(visited_maps){});  // no table was touched
}

TEST_F(InGameTick, TheTickThatAsksForAMapChangeLoadsNoSpriteSet) {
  sprite_set_queue_count = 2;
  sound_queue_count = 1;
  // A party member reaches an exit zone during the world step.
  set_step_observer([](const std::string& e) {
    if (e == "update_groups") pending_map_change = 5;
  });
  EXPECT_EQ(log_of_tick(), concat({{"scroll_view"}, kWorldStep,
                                   {"load_next_queued_sound", "handle_game_mouse"}}));
  EXPECT_EQ(sprite_set_queue_count, 2);  // the sets wait for the change
  EXPECT_EQ(pending_map_change, 5);
}

TEST_F(InGameTick, AMapChangeRedrawsTheOpenTravelMap) {
  dir.write("ORVELD.5", {0});
  pending_map_change = 5;
  open_panel = PANEL_MAP;
  const Log log = log_of_tick();
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(Log(log.begin() + 3, log.begin() + 6), (Log{"load_map 0", "draw_panel 4", "center_view_on"}));
  EXPECT_EQ(visited_maps[4], 1);
}

TEST_F(InGameTick, AMapThatCannotBeLoadedEndsTheProgram) {
  pending_map_change = 6;
  EXPECT_EQ(log_of_tick(), (Log{"scroll_view", "remove_dead_characters 2", "store_visible_piles",
                                "load_map 0", "request_shutdown 16"}));
  EXPECT_STREQ(fatal_message, "Map not load!");
  EXPECT_EQ(fatal_code, 16);
  EXPECT_EQ(current_map, 6);
  EXPECT_EQ(world_step_counter, 0);
}

TEST_F(InGameTick, TheMessageBarIsClearedInTheTwelfthTick) {
  ASSERT_EQ(set_display_mode(DISPLAY_MODE_640X480), 1);
  message_clear_ticks = 12;
  for (int tick = 1; tick <= 13; ++tick) {
    SCOPED_TRACE(tick);
    if (tick == 5) message_clear_ticks = 12;  // a new message restarts the count
    clear_draw_queues();
    log_of_tick();
    EXPECT_EQ(draw_queue_a_count, 0);
  }
  for (int tick = 14; tick <= 17; ++tick) {
    clear_draw_queues();
    log_of_tick();
    EXPECT_EQ(draw_queue_a_count, tick == 16 ? 1 : 0) << tick;
    if (tick == 16) {
      const DrawCommand& c = draw_queue_a[0];
      EXPECT_EQ((std::vector<int32_t>{c.x, c.y, c.clip_left, c.clip_top, c.clip_right, c.clip_bottom}),
                (std::vector<int32_t>{0, 0, 112, 444, 639, 479}));
    }
  }
}

TEST_F(InGameTick, AmbientSoundsOneChanceInAHundred) {
  current_map = 3;
  random_seed(12345);
  // The same draws, made by hand.
  uint32_t seed = 12345;
  auto draw = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 16) & 0x7FFF);
  };
  std::vector<test::HeardEffect> want;
  for (int tick = 0; tick < 1000; ++tick)
    if (draw() % 100 > 98) {
      want.push_back({272 + draw() % 8, 0, 0, false});
      draw();  // the effect's pitch: ambient sounds vary
    }
  ASSERT_GT(want.size(), 3u);
  test::make_every_sound_playable();
  for (int tick = 0; tick < 1000; ++tick) {
    run_in_game_tick(0);
    backend.advance(60);
  }
  EXPECT_EQ(test::heard_effects(backend.headless_sound()), want);
}

TEST_F(InGameTick, OnePendingRedrawPerTickTheStripFirst) {
  redraw_flags = REDRAW_STRIP | REDRAW_TRADE;
  selected_character = 12;
  open_panel = PANEL_TRADE;
  log_of_tick();
  EXPECT_EQ(traced("draw_inventory_strip"), Log{"draw_inventory_strip 12,0"});
  EXPECT_TRUE(traced("draw_trade_screen").empty());
  log_of_tick();
  EXPECT_EQ(traced("draw_trade_screen"), Log{"draw_trade_screen 0"});
  EXPECT_EQ(redraw_flags, 0);
  // Without the trade panel open the request is dropped.
  redraw_flags = REDRAW_TRADE;
  open_panel = PANEL_NONE;
  log_of_tick();
  EXPECT_TRUE(traced("draw_trade_screen").empty());
  EXPECT_EQ(redraw_flags, 0);
}

// A pick-up in a world step: the tick shows why it stopped short, draws the
// strip of the character that took something, and after the victory pile
// leads to the menu once the clip is over.
TEST_F(InGameTick, WhatAPickUpAsksForIsServedInTheSameTick) {
  struct Case {
    const char* name;
    int16_t stored_index;
    int32_t backpack_used;
    Log served;
    int32_t return_state_after;
  };
  const Case cases[] = {
      {"all taken", kPileMadeThisVisit, 0, {"draw_inventory_strip 1,0"}, SCREEN_GAME},
      {"the bag is full",
       kPileMadeThisVisit,
       kBackpackSlots,
       {"draw_trade_screen 0", "draw_message_line"},
       SCREEN_GAME},
      {"the victory pile", kVictoryPile, 0, {}, SCREEN_ENTER_MENU},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    return_state = SCREEN_GAME;
    open_panel = PANEL_NONE;  // the exchange the full bag opened is over
    hero = 0;
    strip_character = 1;
    characters[0] = fixtures::make_character({.row = 40, .col = 20});
    for (int32_t j = 0; j < k.backpack_used; ++j) characters[0].backpack[j] = 300;
    items[301] = fixtures::item_of(ITEM_ALCHEMY, 1);
    pile_count = 0;
    GroundPileRecord* pile = append_pile(40, 20);
    pile->items[0] = 301;
    pile->stored_index = k.stored_index;
    set_step_observer([](const std::string& e) {
      if (e == "update_groups") pick_up_pile(0);
    });
    const Log log = log_of_tick();
    Log served;
    for (const std::string& e : log)
      if (e == "draw_message_line" || e.starts_with("draw_inventory_strip") || e.starts_with("draw_trade_screen"))
        served.push_back(e);
    EXPECT_EQ(served, k.served);
    EXPECT_EQ(return_state, k.return_state_after);
    EXPECT_EQ(pile_requests, 0);
    EXPECT_EQ(pile_refusal, PILE_TAKEN);
  }
}

// A member trading with a villager falls in the world step: the exchange is
// cancelled before the loot drops, and the tick brings back the strip that
// the trade screen hid.
TEST_F(InGameTick, AnExchangeCancelledByADeathBringsTheStripBack) {
  test::open_trade_with_villager(1);
  strip_character = 0;  // the trade screen hides the strip
  remembered_strip_character = character_number(1);
  set_step_observer([](const std::string& e) {
    if (e == "update_groups") drop_character_loot(1, 0, 0);
  });
  log_of_tick();
  EXPECT_EQ(open_panel, PANEL_NONE);
  EXPECT_EQ(traced("restore_inventory_strip"), Log{"restore_inventory_strip"});
  EXPECT_EQ(strip_character, character_number(1));
  EXPECT_EQ(pile_requests, 0);
  EXPECT_EQ(fixtures::item_census_faults(), "");
}

TEST_F(InGameTick, APressedPanelButtonIsReleasedAfterTheCommandsUnlessPressedAgain) {
  redraw_flags = REDRAW_PANEL_BUTTONS;
  Log log = log_of_tick('J');
  EXPECT_EQ(Log(log.end() - 3, log.end()),
            (Log{"handle_game_key 74", "handle_game_mouse", "reset_panel_buttons"}));
  // A command that presses a button again keeps it pressed.
  redraw_flags = REDRAW_PANEL_BUTTONS;
  set_step_observer([](const std::string& e) {
    if (e == "handle_game_mouse") redraw_flags |= REDRAW_PANEL_BUTTONS;
  });
  log = log_of_tick();
  EXPECT_EQ(log.back(), "handle_game_mouse");
  EXPECT_EQ(redraw_flags, REDRAW_PANEL_BUTTONS);
}

}  // namespace
}  // namespace orveld
