/*
 * Runs the hero-creation screen. prepare_hero_creation loads the images, resets the hero record to
 * the default hero, starts the hero standing, writes the preview items and draws the screen. After
 * that, serve_hero_creation runs every tick. A left click on Start or Back changes the screen
 * state and draws that button pressed. A left click on a choice changes the hero and redraws the
 * screen with help text. With no click, the screen is redrawn on every tick that the cursor rests
 * on a button that has help. Both functions do nothing to the hero when the hero index lies
 * outside the party.
 */
#include "shell/hero_creation.h"

#include "common/step_trace.h"
#include "data/screen_pictures.h"
#include "graphics/display_device.h"
#include "interface/hero_creation_painter.h"
#include "interface/message_line.h"
#include "services/input_capture.h"
#include "shell/attribute_trades.h"
#include "shell/hero_choices.h"
#include "interface/menu_screen_buttons.h"
#include "shell/hero_creation_buttons.h"
#include "shell/screen_states.h"
#include "world/character_actions.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kNoHelp = -1;

CharacterRecord& the_hero() { return characters[hero]; }

void start_standing() { set_character_action(hero, ACTION_STAND); }

// The attribute of minus or plus button b (25..32), and whether it is a plus.
TradedAttribute attribute_of(int32_t button) {
  // Each attribute has a pair of buttons: buttons 25 and 26 give attribute 0, and buttons 27 and
  // 28 give attribute 1. The even offsets are minus and the odd offsets are plus, so 26 is a plus
  // and 27 is a minus.
  return static_cast<TradedAttribute>((button - NEW_HERO_ATTRIBUTE_FIRST) / 2);
}
bool is_plus(int32_t button) { return (button - NEW_HERO_ATTRIBUTE_FIRST) % 2 == 1; }

void draw_screen(int32_t pressed) {
  trace_step("draw_hero_creation_screen", pressed);
  draw_hero_creation_screen(pressed);
}

void redraw(int32_t help) {
  draw_screen(NEW_HERO_NOTHING_PRESSED);
  trace_step("draw_help_text", help);
  draw_help_text(help);
}

// A left click on a button that changes the hero; false when nothing changed
// (and nothing is drawn), else `help` is the text to show.
bool click(int32_t button, int32_t& help) {
  CharacterRecord& h = the_hero();
  // By default the help index is the button number itself; only attribute trades replace it.
  help = button;
  if (button >= NEW_HERO_PEOPLE_FIRST && button < NEW_HERO_CLASS_FIRST) {
    choose_people(h, button - NEW_HERO_PEOPLE_FIRST);
    // Only a people choice sets the stand action again.
    start_standing();
  } else if (button >= NEW_HERO_CLASS_FIRST && button < NEW_HERO_VALUES_FIRST) {
    choose_class(h, button - NEW_HERO_CLASS_FIRST);
  } else if (button == NEW_HERO_STYLE_MELEE || button == NEW_HERO_STYLE_BOW) {
    choose_fighting_style(h, button == NEW_HERO_STYLE_MELEE);
  } else if (button >= NEW_HERO_SKILL_LORE && button <= NEW_HERO_SKILL_HEALING) {
    choose_second_skill(h, button - NEW_HERO_SKILL_LORE);
  } else if (button >= NEW_HERO_ATTRIBUTE_FIRST && button <= NEW_HERO_ATTRIBUTE_LAST) {
    const TradedAttribute a = attribute_of(button);
    // A trade that raise_attribute or lower_attribute refuses returns false, so nothing is
    // redrawn.
    if (!(is_plus(button) ? raise_attribute(h, a) : lower_attribute(h, a))) return false;
    help = traded_attribute_help(a);
  } else {
    return false;
  }
  return true;
}

void start_game() {
  screen_state = SCREEN_START_GAME;
  draw_screen(NEW_HERO_START_PRESSED);
}

void go_back_to_menu() {
  // These are the same three values that Escape sets on the new-hero screen.
  screen_state = SCREEN_ENTER_MENU;
  game_in_progress = 0;
  return_state = SCREEN_NEW_HERO;
  draw_screen(NEW_HERO_BACK_PRESSED);
}

// The help of the button under the cursor when it only hovers there.
int32_t hover_help(int32_t button) {
  // Buttons 0 to 19, including the value buttons, are their own help; buttons 20 to 24 have none.
  if (button >= NEW_HERO_PEOPLE_FIRST && button <= NEW_HERO_SKILL_HEALING) return button;
  if (button >= NEW_HERO_ATTRIBUTE_FIRST && button <= NEW_HERO_ATTRIBUTE_LAST)
    return traded_attribute_help(attribute_of(button));
  return kNoHelp;
}

}  // namespace

void prepare_hero_creation() {
  trace_step("load_hero_creation_images");
  load_hero_creation_images();
  // With an invalid hero index the images are still loaded, but the hero is not changed and
  // nothing is drawn.
  if (hero < 0 || hero >= kCharacterCount) return;
  set_default_hero(the_hero());
  start_standing();
  write_preview_items();
  draw_screen(NEW_HERO_NOTHING_PRESSED);
}

void serve_hero_creation() {
  if (hero < 0 || hero >= kCharacterCount) return;
  const int32_t button = button_under_cursor(hero_creation_buttons);
  // A click ends the tick's work even when it lands on no button, so that tick shows no hover
  // help.
  if (mouse_clicks & MOUSE_LEFT) {
    if (button == NEW_HERO_START) {
      start_game();
    } else if (button == NEW_HERO_BACK) {
      go_back_to_menu();
    } else {
      int32_t help = kNoHelp;
      if (click(button, help)) redraw(help);
    }
    return;
  }
  const int32_t help = hover_help(button);
  if (help != kNoHelp) redraw(help);
}

}  // namespace orveld
