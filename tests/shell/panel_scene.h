#pragma once
// A started new game with its real pictures for frame tests of the panels:
// the hero's strip shown, a blade and a helmet in his backpack, a villager
// to trade and talk with and a member of his own group; panels on their own
// backdrop (1, as the game starts) or over the running world (0), in either
// display mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

#include "data/world_files.h"
#include "dialogue/trade_opening.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "fixtures/interface_art.h"
#include "fixtures/quest_builder.h"
#include "fixtures/records.h"
#include "graphics/display_device.h"
#include "graphics/palette_bank.h"
#include "interface/hand_taking.h"
#include "interface/hit_test.h"
#include "interface/panel_buttons.h"
#include "interface/side_panel.h"
#include "interface/trade_screen.h"
#include "new_game_fixture.h"
#include "shell/frame_presentation.h"
#include "shell/screen_states.h"
#include "world/selection.h"
#include "world/view.h"
#include "world/world_tables.h"

namespace orveld::test {
namespace panel_scene {

// Items and characters the scene adds to the new game's world, far from
// what it uses: the hero's blade and helmet, the partners' axe; a villager
// off every map and a member of the hero's own group.
inline constexpr uint16_t kBlade = 8100, kHelmet = 8101, kAxe = 8102;
inline constexpr int32_t kMember = 1900, kVillager = 1901;
inline constexpr int32_t kVillagerGroup = 190, kVillage = kVillageCount - 1;

/// Something a scene does, by name, for a table of test cases.
struct SceneStep {
  const char* name;
  void (*run)();
};

inline void PrintTo(const SceneStep& step, std::ostream* out) { *out << step.name; }

/// The end of a test's name that says where panels are drawn.
inline const char* backdrop_suffix(int32_t hides_world) {
  return hides_world == 1 ? "_OnItsBackdrop" : "_OverTheWorld";
}

/// The end of a test's name that says the display mode.
inline const char* mode_suffix(int32_t display_mode) {
  return display_mode == DISPLAY_MODE_640X480 ? "_640x480" : "_800x600";
}

/// A point of the screen where the hit test finds the hotspot now.
inline std::optional<Point> place_of(int32_t hotspot) {
  HitTestInputs in = current_hit_test_inputs();
  for (in.mouse_y = 0; in.mouse_y <= screen_bottom; ++in.mouse_y)
    for (in.mouse_x = 0; in.mouse_x <= screen_right; ++in.mouse_x)
      if (hit_test_interface(in) == hotspot) return Point{in.mouse_x, in.mouse_y};
  return std::nullopt;
}

inline void take_helmet() { take_backpack_item_into_hand(hero, kHelmet); }

/// The exchange with the interlocutor set, opened with the helmet held.
inline void open_exchange() {
  take_helmet();
  open_trade();
  serve_trade_screen_request();
}

/// The heap of arms beside the hero, too heavy to take: its exchange opens
/// with the helmet held.
inline void open_pile_exchange_with_helmet_held() {
  take_helmet();
  GroundPileRecord& pile = *append_pile(characters[hero].row, characters[hero].col);
  pile.items[0] = kAxe;
  open_pile_exchange(pile);
  serve_trade_screen_request();
}

}  // namespace panel_scene

class PanelScene : public NewGameTest {
 protected:
  void set_up_scene(int32_t hides_world, int32_t display_mode = DISPLAY_MODE_640X480) {
    using namespace panel_scene;
    NewGameTest::SetUp();
    ASSERT_TRUE(start(display_mode));
    // The interface pictures in their own colours, as the sample set shows
    // them: through the data set's grey ramp a pressed arrow would look like
    // a released one.
    fixtures::write_interface_art_palette(palette_bank.data(), pixel_format_of_colour_depth(colour_depth));
    open_hero_creation();
    click(NEW_HERO_START);
    serve_new_game_start();
    ASSERT_EQ(screen_state, SCREEN_GAME);
    panel_hides_world = hides_world;
    items[kBlade] = fixtures::item_of(ITEM_BLADE, 0);
    items[kHelmet] = fixtures::item_of(ITEM_HELMET, 0);
    items[kAxe] = fixtures::item_of(ITEM_AXE, 3);
    characters[hero].backpack[0] = kBlade;
    characters[hero].backpack[1] = kHelmet;
    // Partners to trade and talk with.
    groups[kVillagerGroup] = fixtures::party_group_record(1, 0, 0, 0);
    groups[kVillagerGroup].first_member = kVillager;
    characters[kVillager] = fixtures::make_character({.group = kVillagerGroup});
    characters[kVillager].backpack[0] = kAxe;
    characters[kMember] = characters[kVillager];
    characters[kMember].group = characters[hero].group;
    fixtures::QuestBuilder q;
    q.text_node("hello", {{u8"Привет."}}, {{u8"Пока.", fixtures::kEnd}});
    q.root(characters[kVillager].dialogue, "hello");
    apply_quest_file(q.file());
    // The hero's strip is shown, as a player shows it before taking an item.
    selected_character = character_number(hero);
    draw_inventory_strip(selected_character, 0);
    present_frame();
  }

  /// The play area (the world or the panel, and the strip) as the screen shows it.
  std::vector<uint16_t> play_area() {
    const platform::HeadlessSurface& screen = backend.headless_display().primary();
    std::vector<uint16_t> out;
    for (int32_t y = view_top; y <= view_bottom; ++y)
      for (int32_t x = view_left; x <= view_right; ++x) out.push_back(screen.at(x, y));
    return out;
  }

  /// Presents the frame, then paints the frame surface, the screen and the
  /// pixels saved under the pointer with a colour that nothing draws and
  /// presents again with the strip drawn afresh (none over the trade screen
  /// on its backdrop, which is drawn afresh instead; the world, and a panel
  /// over it, are drawn on every frame): whether the play area is the same
  /// in both. A pixel that nothing draws again keeps the paint, so what an
  /// earlier frame left there shows, under the pointer too: the frame first
  /// puts back the square saved under it, which would otherwise bring the
  /// earlier frame's pixels back there. Beside a trade screen over the world
  /// the frame draws the strip itself, so its band is also held against the
  /// strip drawn with the screen closed.
  bool play_area_is_as_drawn_afresh() {
    present_frame();
    const std::vector<uint16_t> shown = play_area();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), kNothingDrawsThis), 0)
        << "the paint of the reference is on the screen";
    paint_for_the_reference();
    if (open_panel != PANEL_TRADE) {
      if (strip_character != 0) draw_inventory_strip(strip_character, 0);
    } else if (panel_hides_world != 0) {
      draw_trade_screen(0);
    }
    present_frame();
    if (play_area() != shown) return false;
    return open_panel != PANEL_TRADE || panel_hides_world != 0 || strip_character == 0 ||
           band_in_sight_is_the_strip(shown);
  }

 private:
  /// A colour of neither the fixture kit's art nor the game's fills.
  static constexpr uint16_t kNothingDrawsThis = 0x0821;

  /// The play area with what is queued now presented over the paint: with T
  /// at the backdrop the frame draws neither the world nor the strip beside
  /// a trade screen, and the pointer is drawn as over the trade screen.
  std::vector<uint16_t> queued_pictures_alone() {
    const int32_t hides_world = panel_hides_world;
    panel_hides_world = 1;
    present_frame();
    panel_hides_world = hides_world;
    return play_area();
  }

  /// Whether the shown frame's band, where a trade screen over the world
  /// leaves it in sight, holds the strip as a player sees it once the
  /// exchange ends: drawn with the screen closed and presented alone, with
  /// the same pointer. The parts in sight are those that the screen
  /// presented alone leaves painted. The game's state is as it was after.
  bool band_in_sight_is_the_strip(const std::vector<uint16_t>& shown) {
    paint_for_the_reference();
    draw_trade_screen(0);
    const std::vector<uint16_t> screen_alone = queued_pictures_alone();

    paint_for_the_reference();
    const int32_t remembered = remembered_strip_character;
    open_panel = PANEL_NONE;
    draw_inventory_strip(strip_character, 0);
    open_panel = PANEL_TRADE;
    remembered_strip_character = remembered;
    const std::vector<uint16_t> strip = queued_pictures_alone();

    const size_t width = static_cast<size_t>(view_right - view_left + 1);
    int64_t in_sight = 0, differing = 0;
    for (size_t i = static_cast<size_t>(strip_top - view_top) * width; i < shown.size(); ++i) {
      if (screen_alone[i] != kNothingDrawsThis) continue;
      ++in_sight;
      if (shown[i] != strip[i]) ++differing;
    }
    EXPECT_GT(in_sight, 0) << "the trade screen leaves nothing of the band in sight";
    EXPECT_EQ(differing, 0) << "of " << in_sight << " pixels of the band in sight";
    return in_sight > 0 && differing == 0;
  }

  /// Paints the frame surface, the screen and the pixels saved under the
  /// pointer with the colour that nothing draws.
  void paint_for_the_reference() {
    platform::HeadlessDisplay& display = backend.headless_display();
    platform::LockedSurface back;
    ASSERT_EQ(display.lock_back_surface(back), platform::SurfaceResult::ok);
    std::fill_n(back.pixels, display.back().pixels.size(), kNothingDrawsThis);
    display.unlock_back_surface();
    std::ranges::fill(display.primary().pixels, kNothingDrawsThis);
    cursor_save_under.fill(kNothingDrawsThis);
  }
};

}  // namespace orveld::test
