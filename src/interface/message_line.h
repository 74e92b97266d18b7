#pragma once
// The message bar under the play area: the rules' short messages, the
// buttons' tooltips, and the descriptions of the item or character under
// the cursor. Every text shown keeps the bar for 12 ticks.

#include <cstdint>

namespace orveld {

/// The fixed messages, by their row in `message_texts`.
enum MessageText : int32_t {
  MSG_BACKPACK_FULL = 0,
  MSG_OFFER_TOO_LOW = 1,
  MSG_ITEM_NOT_USABLE = 2,
  MSG_SOMETHING_ON_GROUND = 3,
  MSG_TOO_HEAVY = 4,
  MSG_HEALER_BOOK = 5,
  MSG_BUILDER_BOOK = 6,
  MSG_SMITH_BOOK = 7,
  MSG_TRADE_BOOK = 8,
  MSG_LORE_BOOK = 9,
  MSG_BIRCH_LETTER = 10,
  MSG_VILLAGE_SURRENDERS = 11,
  MSG_TIP_ATTACK = 12,
  MSG_TIP_DRAW_WEAPONS = 13,
  MSG_TIP_GATHER = 14,
  MSG_TIP_JOURNAL = 15,
  MSG_TIP_SHEET = 16,
  MSG_TIP_MAP = 17,
  MSG_TIP_WEAPON = 18,
};
inline constexpr int32_t kMessageTextCount = 19;

/// Ticks until the game tick draws the bar empty; every text shown sets 12.
extern int32_t message_clear_ticks;
inline constexpr int32_t kMessageShowTicks = 12;

/// The text of a fixed message (code page 866, NUL-ended).
const char* message_text(MessageText row);

/// Shows one text; null clears the bar (and leaves the clear count alone).
void draw_message_line(const char* text);
/// Describes an item in the bar.
void draw_item_description(uint16_t item);
/// Describes a character (an index) in the bar.
void draw_character_description(int32_t character);
/// Wraps help text `number` (0..19) into the hero-creation screen's help box.
void draw_help_text(int32_t number);

/// Shows a description in the bar, wrapped within the bar's width (the
/// shared last step of the item and character descriptions).
void draw_description(const char* text);

void reset_message_line();

}  // namespace orveld
