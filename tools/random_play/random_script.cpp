#include "random_play/random_script.h"

#include <cstdio>
#include <iterator>
#include <random>
#include <sstream>

#include "interface/menu_screen_buttons.h"
#include "shell/hero_creation_buttons.h"

namespace orveld::random_play {
namespace {

constexpr uint32_t kShift = 0x10;
constexpr uint32_t kControl = 0x11;
// The keys of the game view's table: Escape, Space, 1 to 3, Tab, A, F, I, Q,
// M, backquote, T, numpad + and -. (Shift+A and Ctrl+S are pressed apart.)
constexpr uint32_t kTableKeys[] = {0x1B, 0x20, 0x31, 0x32, 0x33, 0x09, 0x41, 0x46,
                                   0x49, 0x51, 0x4D, 0xC0, 0x54, 0x6B, 0x6D};
// A tick at the game's normal speed.
constexpr uint32_t kTickMs = 60;
// The random part begins once the hero of the opening is in the world.
constexpr uint32_t kRandomFromMs = 3000;

struct Click {
  uint32_t tick;
  const ButtonRect* list;
  int32_t button;
};
// The main menu's New game, then on the hero-creation screen the first
// people, a warrior, close combat, and Start; each clicked in its middle.
constexpr Click kOpening[] = {{3, main_menu_buttons, MENU_NEW_GAME},
                              {10, hero_creation_buttons, NEW_HERO_PEOPLE_FIRST},
                              {14, hero_creation_buttons, NEW_HERO_CLASS_FIRST + 3},
                              {18, hero_creation_buttons, NEW_HERO_STYLE_MELEE},
                              {24, hero_creation_buttons, NEW_HERO_START}};

class ScriptWriter {
 public:
  ScriptWriter(uint32_t seed, Layout layout)
      : layout_(layout), screen_(screen_of(layout)), rng_(seed) {}

  std::string text() const { return out_.str(); }
  uint32_t now() const { return now_; }
  void comment(const std::string& text) { out_ << "# " << text << "\n"; }
  void opening() {
    for (const Click& c : kOpening) {
      const Point p = middle(c);
      out_ << "tick " << c.tick << " mousemove " << p.x << " " << p.y << "\n";
      out_ << "tick " << c.tick + 1 << " lbuttondown\n";
      out_ << "tick " << c.tick + 2 << " lbuttonup\n";
    }
    now_ = kRandomFromMs;
  }
  // One thing a player does, after a pause.
  void action() {
    pause();
    const uint32_t roll = below(200);
    if (roll < 50) return move_to(anywhere());
    if (roll < 110) return click(below(2) == 0, below(10) == 0);
    if (roll < 122) return drag(below(2) == 0);
    if (roll < 130) return double_click(below(2) == 0);
    if (roll < 138) return to_edge();
    if (roll < 174) return table_key();
    if (roll < 186) return other_key();
    if (roll < 192) return burst();
    if (roll < 197) return lose_focus();
    return new_game();
  }

 private:
  struct Point {
    int32_t x, y;
  };

  Point middle(const Click& c) const {
    const LayoutRect& r = c.list[c.button].layout[static_cast<int>(layout_)];
    return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
  }
  uint32_t below(uint32_t n) { return rng_() % n; }
  uint32_t between(uint32_t lo, uint32_t hi) { return lo + below(hi - lo + 1); }
  void wait(uint32_t ms) { now_ += ms; }
  void event(const std::string& text) { out_ << "ms " << now_ << " " << text << "\n"; }
  void pause() {
    const uint32_t roll = below(10);
    wait(roll == 0 ? between(10, 100) : roll < 8 ? between(100, 900) : between(900, 4000));
  }

  // Anywhere on the screen but near the main menu's Exit, in either layout:
  // the menu takes a click where the pointer is at the next tick, so the
  // pointer stays off it altogether.
  Point anywhere() {
    for (;;) {
      const Point p{static_cast<int32_t>(below(static_cast<uint32_t>(screen_.width))),
                    static_cast<int32_t>(below(static_cast<uint32_t>(screen_.height)))};
      bool near_exit = false;
      for (const LayoutRect& r : main_menu_buttons[MENU_EXIT].layout)
        near_exit = near_exit || (p.x >= r.x0 - 4 && p.x <= r.x1 + 4 && p.y >= r.y0 - 4 &&
                                  p.y <= r.y1 + 4);
      if (!near_exit) return p;
    }
  }
  void move_to(Point p) {
    event("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y));
  }
  void button(bool left, bool down) {
    event(std::string(left ? "l" : "r") + "button" + (down ? "down" : "up"));
  }
  void key(uint32_t vk, bool down) {
    event(std::string(down ? "keydown " : "keyup ") + std::to_string(vk));
  }
  void tap(uint32_t vk) {
    key(vk, true);
    wait(between(20, 200));
    key(vk, false);
  }

  void click(bool left, bool with_shift) {
    move_to(anywhere());
    if (with_shift) key(kShift, true);
    wait(between(0, 80));
    button(left, true);
    wait(between(20, 250));
    button(left, false);
    if (with_shift) key(kShift, false);
  }
  void double_click(bool left) {
    move_to(anywhere());
    for (int i = 0; i < 2; ++i) {
      button(left, true);
      wait(between(10, 60));
      button(left, false);
      wait(between(10, 120));
    }
  }
  void drag(bool left) {
    move_to(anywhere());
    button(left, true);
    for (uint32_t i = between(2, 8); i > 0; --i) {
      wait(between(15, 120));
      move_to(anywhere());
    }
    wait(between(15, 120));
    button(left, false);
  }
  // The pointer rests on an edge or a corner, which scrolls the view.
  void to_edge() {
    Point p = anywhere();
    const uint32_t side = below(4);
    if (side == 0) p.x = 0;
    if (side == 1) p.x = screen_.width - 1;
    if (side == 2) p.y = 0;
    if (side == 3 || below(3) == 0) p.y = screen_.height - 1;
    move_to(p);
    wait(between(300, 3000));
    move_to(anywhere());
  }
  void table_key() {
    const uint32_t pick = below(std::size(kTableKeys) + 2);
    if (pick < std::size(kTableKeys)) return tap(kTableKeys[pick]);
    const uint32_t modifier = pick == std::size(kTableKeys) ? kShift : kControl;
    key(modifier, true);
    wait(between(20, 150));
    tap(modifier == kShift ? 0x41 : 0x53);  // Shift+A, Ctrl+S
    wait(between(20, 150));
    key(modifier, false);
  }
  // Any key at all, now and then held long enough to repeat.
  void other_key() {
    const uint32_t vk = between(1, 255);
    key(vk, true);
    for (uint32_t repeats = below(4) == 0 ? between(1, 6) : 0; repeats > 0; --repeats) {
      wait(between(30, 60));
      key(vk, true);
    }
    wait(between(20, 200));
    key(vk, false);
  }
  // Many quick events at once: moves, taps and clicks a few milliseconds apart.
  void burst() {
    for (uint32_t n = between(5, 20); n > 0; --n) {
      const uint32_t roll = below(3);
      if (roll == 0) move_to(anywhere());
      if (roll == 1) tap(kTableKeys[below(std::size(kTableKeys))]);
      if (roll == 2) click(below(2) == 0, false);
      wait(between(0, 10));
    }
  }
  // The clicks of the opening again: after a death, or from the menu, a new
  // game begins; in the world they are five clicks more.
  void new_game() {
    for (const Click& c : kOpening) {
      move_to(middle(c));
      wait(between(40, 120));
      button(true, true);
      wait(between(40, 120));
      button(true, false);
      wait(between(300, 500));
    }
  }
  // The game goes to the background, now and then in the middle of a drag.
  void lose_focus() {
    const bool dragging = below(3) == 0;
    const bool left = below(2) == 0;
    if (dragging) {
      move_to(anywhere());
      button(left, true);
      wait(between(20, 200));
    }
    event("deactivate");
    wait(between(200, 5000));
    event("activate");
    if (dragging) {
      wait(between(20, 200));
      button(left, false);
    }
  }

  Layout layout_;
  const ScreenLayout& screen_;
  std::mt19937 rng_;  // its stream is fixed by the standard, so a seed gives one script everywhere
  std::ostringstream out_;
  uint32_t now_ = 0;
};

}  // namespace

platform::LocalTime start_time(uint32_t seed) {
  std::mt19937 rng(seed ^ 0x9E3779B9u);  // apart from the script's stream
  platform::LocalTime t{1999, 5, 1, 3, 12, 0, 0, 0};
  t.hour = static_cast<uint16_t>(rng() % 24);
  t.minute = static_cast<uint16_t>(rng() % 60);
  t.second = static_cast<uint16_t>(rng() % 60);
  t.milliseconds = static_cast<uint16_t>(rng() % 100 * 10);
  return t;
}

std::string start_time_text(uint32_t seed) {
  const platform::LocalTime t = start_time(seed);
  char text[32];
  std::snprintf(text, sizeof text, "%02u:%02u:%02u.%02u", t.hour, t.minute, t.second,
                t.milliseconds / 10);
  return text;
}

std::string random_script(uint32_t seed, uint32_t ticks, Layout layout) {
  ScriptWriter writer(seed, layout);
  writer.comment("Random play, seed " + std::to_string(seed) + ", for " + std::to_string(ticks) +
                 " ticks from " + start_time_text(seed) + " (orveld-random-play" +
                 (layout == Layout::k640x480 ? std::string()
                                             : std::string(" --layout ") + layout_name(layout)) +
                 ").");
  writer.opening();
  // Input for the whole run at the game's normal speed, and a little more.
  const uint64_t end = kRandomFromMs + uint64_t{ticks} * kTickMs * 11 / 10;
  while (writer.now() < end) writer.action();
  return writer.text();
}

}  // namespace orveld::random_play
