/*
 * Runs the soak. It writes the sample data into the directory, starts the game there, and loops
 * over game ticks until the step budget or the fault limit is reached. Each tick, the dice may
 * give an order, the game runs one tick, and the world steps are counted by how far the step
 * counter moved. Every check_every steps, the world checks run against a MoneyBalance that is
 * restarted with each new game. A game that ends leads to a new game on the next pass.
 */
#include "soak/soak_run.h"

#include "common/random.h"
#include "graphics/display_device.h"
#include "platform/files.h"
#include "platform/window.h"
#include "sample_data/sample_data_set.h"
#include "services/shutdown_request.h"
#include "services/video_clips.h"
#include "shell/entry_point.h"
#include "shell/frame_presentation.h"
#include "shell/game_tick.h"
#include "shell/hero_choices.h"
#include "shell/hero_creation.h"
#include "shell/screen_states.h"
#include "soak/party_orders_dice.h"
#include "soak/soak_checks.h"
#include "world/world_step.h"
#include "world/world_tables.h"

namespace orveld::soak {
namespace {

constexpr int32_t kPeoples = 3;

// The hero of the game's creation screen, of a people and fighting style
// that change from game to game, enters its world.
bool enter_new_game(int32_t game) {
  prepare_hero_creation();
  // The game number picks the people by game % 3 and the fighting style by (game / 3) % 2. Games
  // 0–2 pass true and games 3–5 pass false, so all six pairs come up within six games.
  choose_people(characters[hero], game % kPeoples);
  choose_fighting_style(characters[hero], (game / kPeoples) % 2 == 0);
  serve_new_game_start();
  return screen_state == SCREEN_GAME && quit_requested == 0;
}

std::vector<std::string> world_faults(const MoneyBalance& money) {
  std::vector<std::string> faults;
  check_cell_grid(faults);
  check_items(faults);
  check_pool(faults);
  check_indexes(faults);
  money.check(faults);
  return faults;
}

}  // namespace

SoakResult run_soak(const SoakOptions& options, const std::filesystem::path& dir,
                    const std::function<void()>& before_check) {
  SoakResult result;
  const auto fault = [&](const std::string& what) { result.faults.push_back({result.steps, what}); };
  sample_data::write_sample_data_set(dir);
  platform::set_file_root(dir);
  if (!start_up(platform::SW_SHOWNORMAL)) {
    fault("the game did not start");
    return result;
  }
  // The game's generator and the dice share the option's seed, but the generator takes only the
  // low 32 bits.
  random_seed(static_cast<uint32_t>(options.seed));
  PartyOrderDice dice(options.seed);
  MoneyBalance money;
  // next_check advances by check_every, so checks fall at 1000, 2000 and so on. A tick that jumps
  // past two marks gives one check, and the next tick checks again.
  int64_t next_check = options.check_every;
  bool in_game = false;
  while (result.steps < options.steps && static_cast<int32_t>(result.faults.size()) < options.max_faults) {
    if (!in_game) {
      if (!enter_new_game(result.games++)) {
        fault("a new game did not start");
        break;
      }
      // The balance restarts after each new game is entered, so it only compares money within one
      // game.
      money.start();
      in_game = true;
    }
    dice.roll();
    // A tick can run zero or several world steps, and the change in the counter is how many it
    // ran.
    const int32_t counter = world_step_counter;
    run_game_tick();
    if (options.draw_frames) present_frame();
    ++result.ticks;
    result.steps += world_step_counter - counter;
    // A quit request ends the run, with fatal_message as its fault.
    if (quit_requested != 0) {
      fault(std::string("the game stopped: ") + fatal_message);
      break;
    }
    if (result.steps >= next_check) {
      next_check += options.check_every;
      if (before_check) before_check();
      ++result.checks;
      for (const std::string& f : world_faults(money)) fault(f);
    }
    // The hero fell or the victory pile was taken: its clip, then the menu.
    if (screen_state != SCREEN_GAME || video_playing) {
      if (video_playing) end_video_clip();
      in_game = false;
    }
  }
  return result;
}

}  // namespace orveld::soak
