// The start of a new game: the created hero's choices kept over the world
// file's hero, the people's first map loaded and the game entered; the hero
// taken from the world's party; a creature's cell left alone when the party
// is placed; a missing map ends the game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/map_loading.h"
#include "data/world_files.h"
#include "dialogue/dialogue_requests.h"
#include "dialogue/dialogue_state.h"
#include "economy/ground_piles.h"
#include "economy/hand.h"
#include "economy/quest_item_effects.h"
#include "economy/item_moves.h"
#include "fixtures/records.h"
#include "fixtures/world_file_writer.h"
#include "graphics/world_view.h"
#include "interface/message_line.h"
#include "interface/panel_buttons.h"
#include "new_game_fixture.h"
#include "shell/attribute_trades.h"
#include "shell/game_tick.h"
#include "shell/in_game_tick.h"
#include "shell/screen_states.h"
#include "world/cell_grid.h"
#include "world/character_values.h"
#include "world/party.h"
#include "world/selection.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

class NewGameStart : public test::NewGameTest {
 protected:
  void SetUp() override {
    NewGameTest::SetUp();
    ASSERT_TRUE(start());
    open_hero_creation();
  }
  // Start pressed, then the tick of state 8.
  void start_game() {
    click(NEW_HERO_START);
    ASSERT_EQ(screen_state, SCREEN_START_GAME);
    clear_step_trace();
    serve_new_game_start();
  }
  static CharacterRecord& h() { return characters[hero]; }
};

TEST_F(NewGameStart, EachPeopleLandsOnItsFirstMapWithTheChosenFieldsKept) {
  struct Case {
    int32_t people_button;
    uint8_t people;
    int32_t map;
  };
  const Case cases[] = {{0, 1, 4}, {1, 2, 7}, {2, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.people);
    SetUp();  // a fresh program for each people
    click(c.people_button);
    click(4);  // hunter
    click(NEW_HERO_STYLE_BOW);
    click(NEW_HERO_SKILL_TRADE);
    click(31);  // endurance down: its refund stays as experience
    const CharacterRecord created = h();
    ASSERT_GT(created.experience, 0);

    selected_character = 3;
    strip_character = 2;
    world_step_counter = 77;
    visited_maps[20] = 1;
    ambient_light = 9;
    message_clear_ticks = 4;
    selection[4] = 7;
    start_game();

    EXPECT_EQ(quit_requested, 0) << fatal_message;
    EXPECT_EQ(screen_state, SCREEN_GAME);
    EXPECT_EQ(current_map, c.map);
    EXPECT_EQ(groups[party_group].map, c.map);
    EXPECT_EQ(hero_copy.body_set, c.people);
    // The chosen fields.
    EXPECT_EQ(h().body_set, c.people);
    EXPECT_EQ(h().name, created.name);
    EXPECT_EQ(h().palette, created.palette);
    EXPECT_EQ(h().kind, CLASS_HUNTER);
    EXPECT_EQ(h().experience, created.experience);
    EXPECT_EQ(
        (std::array<int, 7>{h().melee_skill, h().trade_skill, h().bow_skill, h().building_skill,
                            h().healing_skill, h().lore_skill, h().smithing_skill}),
        (std::array<int, 7>{0, 20, 100, 2, 50, 10, 5}));
    EXPECT_EQ(
        (std::array<int, 8>{h().agility, h().agility_base, h().charisma, h().charisma_base,
                            h().strength, h().strength_base, h().endurance, h().endurance_base}),
        (std::array<int, 8>{15, 15, 3, 3, 3, 3, 9, 9}));
    EXPECT_EQ(h().level, 1);
    // Facing 5 until the party is placed, which turns the hero the way the
    // party arrives (the world's entry faces 0).
    EXPECT_EQ(h().facing, 0);
    // The rest is the world's: its hero carries nothing and stands at the entry.
    for (int s = 0; s < kEquipmentSlots; ++s) EXPECT_EQ(h().equipment[s], 0) << s;
    EXPECT_EQ(h().row, fixtures::kNewGameEntryRow);
    EXPECT_EQ(h().col, fixtures::kNewGameEntryCol);
    EXPECT_EQ(cell_occupant({fixtures::kNewGameEntryRow, fixtures::kNewGameEntryCol}), hero + 1);
    // The play state starts afresh.
    EXPECT_EQ(selected_character, 0);
    EXPECT_EQ(strip_character, 0);
    EXPECT_EQ(world_step_counter, 0);
    EXPECT_EQ(ambient_light, 0);
    EXPECT_EQ(message_clear_ticks, 0);
    EXPECT_EQ(selection[0], hero);
    EXPECT_EQ(selection[4], kNoCharacter);
    for (int32_t m = 1; m <= kMapCount; ++m)
      EXPECT_EQ(visited_maps[m - 1], m == c.map ? 1 : 0) << m;
  }
}

TEST_F(NewGameStart, TheTickLoadsTheWorldThenTheMapAndEntersTheGame) {
  start_game();
  EXPECT_THAT(traced_steps(), ::testing::ElementsAre("load_flame_sprites", "load_world_files",
                                                     "load_interface_images", "load_map 0",
                                                     "center_view_on", "reset_panel_buttons",
                                                     "draw_panel -1", "restore_inventory_strip"));
}

// A world whose party is led by another character than the first: the hero
// is the party's leader, whoever led before.
TEST_F(NewGameStart, TheHeroIsTakenFromTheWorldsPartyGroup) {
  auto world =
      fixtures::make_minimal_world(1, 4, fixtures::kNewGameEntryRow, fixtures::kNewGameEntryCol);
  world->characters[5] = world->characters[0];
  world->characters[0] = fixtures::make_character({.kind = CLASS_BRAVE, .people = 1, .group = 3});
  world->groups[0].first_member = 5;
  dir.write(world_file_name(1), fixtures::write_world_file(*world));
  click(NEW_HERO_SKILL_HEALING);
  start_game();
  ASSERT_EQ(screen_state, SCREEN_GAME);
  EXPECT_EQ(hero, 5);
  EXPECT_EQ(selection[0], 5);
  EXPECT_EQ(characters[5].healing_skill, 100);
  EXPECT_EQ(characters[5].level, 1);
  EXPECT_EQ(characters[0].healing_skill, 0);  // the other character is left as the world has it
  EXPECT_EQ(characters[0].level, 1);
}

// The world file's hero stood on a cell that a villager of the first map
// holds once the map is entered: placing the party leaves that cell to the
// villager.
TEST_F(NewGameStart, PlacingThePartyClearsNoCellACreatureHasTaken) {
  auto world =
      fixtures::make_minimal_world(1, 4, fixtures::kNewGameEntryRow, fixtures::kNewGameEntryCol);
  world->characters[0].row = world->characters[0].dest_row = fixtures::kWorldHeroRow;
  world->characters[0].col = world->characters[0].dest_col = fixtures::kWorldHeroCol;
  GroupRecord& villagers = world->groups[2];
  villagers.kind = VILLAGE_GROUP;
  villagers.map = 4;
  villagers.first_member = 10;
  villagers.member_count = 1;
  villagers.capacity = 1;
  world->characters[10] = fixtures::make_character({.kind = CLASS_BRAVE,
                                                    .people = 1,
                                                    .group = 2,
                                                    .row = fixtures::kWorldHeroRow,
                                                    .col = fixtures::kWorldHeroCol});
  dir.write(world_file_name(1), fixtures::write_world_file(*world));
  start_game();
  ASSERT_EQ(screen_state, SCREEN_GAME);
  EXPECT_EQ(cell_occupant({fixtures::kWorldHeroRow, fixtures::kWorldHeroCol}), 11);
  EXPECT_EQ(cell_occupant({fixtures::kNewGameEntryRow, fixtures::kNewGameEntryCol}), hero + 1);
}

// The game left for the menu in the tick that asked for map 7, with an
// item on the cursor and requests unserved: the new game starts on its own
// first map with an empty hand, and none of it reaches the new world.
TEST_F(NewGameStart, NothingTheAbandonedGameAskedForOrHeldReachesTheNewOne) {
  pending_map_change = 7;
  portrait_requests.set(3);
  developed_characters.set(5);
  pile_requests = PILE_REQUEST_VICTORY | PILE_REQUEST_STRIP;
  pile_refusal = PILE_REFUSED_BAG_FULL;
  cursor_mode = CURSOR_WEAPON;
  held_item = 42;
  held_item_source = 1;
  held_item_source_len = LIST_BACKPACK;
  undo_equipment[0] = 43;
  undo_backpack[3] = 42;
  undo_accessories[1] = 44;
  hand_slot_item = 45;
  dialogue_answer_count = 2;
  dialogue_requests = DIALOGUE_REQUEST_REDRAW;
  quest_item_message = 28;
  quest_item_opens_travel_map = true;
  start_game();
  ASSERT_EQ(screen_state, SCREEN_GAME);
  EXPECT_EQ(pending_map_change, 0);
  EXPECT_TRUE(portrait_requests.none());
  EXPECT_TRUE(developed_characters.none());
  EXPECT_EQ(pile_requests, 0);
  EXPECT_EQ(pile_refusal, PILE_TAKEN);
  EXPECT_EQ(cursor_mode, CURSOR_NORMAL);
  EXPECT_EQ(held_item, 0);
  EXPECT_EQ(held_item_source, 0);
  EXPECT_EQ(held_item_source_len, 0);
  EXPECT_EQ(undo_equipment, decltype(undo_equipment){});
  EXPECT_EQ(undo_backpack, decltype(undo_backpack){});
  EXPECT_EQ(undo_accessories, decltype(undo_accessories){});
  EXPECT_EQ(hand_slot_item, 0);
  EXPECT_EQ(dialogue_answer_count, 0);
  EXPECT_EQ(dialogue_requests, 0);
  EXPECT_EQ(quest_item_message, -1);
  EXPECT_FALSE(quest_item_opens_travel_map);

  run_in_game_tick(0);
  EXPECT_EQ(current_map, 4);
  EXPECT_EQ(groups[party_group].map, 4);
  EXPECT_EQ(screen_state, SCREEN_GAME);
}

TEST_F(NewGameStart, AMissingFirstMapEndsTheGame) {
  ASSERT_TRUE(std::filesystem::remove(dir.path() / "ORVELD.4"));
  start_game();
  expect_shutdown("Map not found!");
  EXPECT_EQ(screen_state, SCREEN_START_GAME);
  EXPECT_EQ(traced_steps().back(), "request_shutdown 16");
}

TEST_F(NewGameStart, AMissingWorldFileEndsTheTickAfterItsRequest) {
  ASSERT_TRUE(std::filesystem::remove(dir.path() / "GAME.1"));
  start_game();
  EXPECT_EQ(quit_requested, 1);
  EXPECT_THAT(traced_steps(), ::testing::ElementsAre("load_flame_sprites", "load_world_files"));
  EXPECT_EQ(screen_state, SCREEN_START_GAME);
}

}  // namespace
}  // namespace orveld
