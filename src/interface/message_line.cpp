/*
 * Keeps the fixed message texts and paints the message bar under the play area. Each shown text
 * first repaints the panel backdrop over the bar, which wipes the old text, then queues its own
 * text and restarts message_clear_ticks at kMessageShowTicks. message_text looks up a row in a
 * table kept in MessageText order. draw_message_line queues one unwrapped line, while
 * draw_description wraps its text within the play area's width. The tick counter is registered
 * with the state registry, so it is digested and reset along with the rest of the state.
 */
#include "interface/message_line.h"

#include <array>

#include "common/cp866.h"
#include "common/state_registry.h"
#include "graphics/draw_queues.h"
#include "graphics/fonts.h"
#include "graphics/interface_images.h"
#include "interface/word_wrap.h"
#include "world/view.h"

namespace orveld {

int32_t message_clear_ticks = 0;

namespace {

// Each text is turned into code page 866 bytes at compile time by the _cp866 literal.
constexpr auto kBackpackFull = u8"Мешок у тебя не резиновый!"_cp866;
constexpr auto kOfferTooLow = u8"Слишком мало даешь!"_cp866;
constexpr auto kNotUsable = u8"Предмет не доступен для использования"_cp866;
constexpr auto kOnGround = u8"Что-то лежит на земле"_cp866;
constexpr auto kTooHeavy = u8"Превышен вес"_cp866;
constexpr auto kHealerBook = u8"Ты открыл для себя секреты древних целителей"_cp866;
constexpr auto kBuilderBook = u8"Ты познал секреты строительного искусства"_cp866;
constexpr auto kSmithBook = u8"Ты познал секреты кузнечного дела"_cp866;
constexpr auto kTradeBook = u8"Ты узнал много нового об искусстве торговли"_cp866;
constexpr auto kLoreBook = u8"Ты узнал много интересного о неведомых вещах"_cp866;
constexpr auto kBirchLetter = u8"Ты прочитал Берестяную Грамоту"_cp866;
constexpr auto kSurrender = u8"Довольно крови, князь. Деревня сдается на твою милость!"_cp866;
constexpr auto kTipAttack = u8"Атаковать (A)"_cp866;
constexpr auto kTipDraw = u8"Достать/Убрать оружие (Пробел)"_cp866;
constexpr auto kTipGather = u8"Все ко мне (F)"_cp866;
constexpr auto kTipJournal = u8"Информация к размышлению (Q)"_cp866;
constexpr auto kTipSheet = u8"Панель персонажа (I)"_cp866;
constexpr auto kTipMap = u8"Карта (M)"_cp866;
constexpr auto kTipWeapon = u8"Сменить оружие (1, 2, 3)"_cp866;

// Row k must hold the text of MessageText k; if either the table or the enum is reordered, every
// message comes out wrong.
constexpr std::array<const char*, kMessageTextCount> kMessageTexts = {
    kBackpackFull.data(), kOfferTooLow.data(), kNotUsable.data(),  kOnGround.data(),
    kTooHeavy.data(),     kHealerBook.data(),  kBuilderBook.data(), kSmithBook.data(),
    kTradeBook.data(),    kLoreBook.data(),    kBirchLetter.data(), kSurrender.data(),
    kTipAttack.data(),    kTipDraw.data(),     kTipGather.data(),   kTipJournal.data(),
    kTipSheet.data(),     kTipMap.data(),      kTipWeapon.data()};

// The bar's text starts this far into the band under the play area.
constexpr int32_t kTextInsetX = 10;
constexpr int32_t kTextInsetY = 5;
// A wrapped description keeps this much of the play area's width free.
constexpr int32_t kWrapMargin = 15;

// Paints the side panel's backdrop over the bar's text area only, which
// wipes the text shown before.
void draw_bar_backdrop() {
  const InterfaceImage backdrop = interface_image(IMAGE_PANEL_BACKDROP);
  queue_sprite_command(
      backdrop.sprite, backdrop.palette, {0, 0},
      {view_left + kTextInsetX, view_bottom + kTextInsetY, screen_right, screen_bottom});
}

void digest_message_line(StateDigest& d) { d.add(message_clear_ticks); }

// Registering under "message_line" makes the registry's digest and reset include the clear count.
const StateEntry kState{"message_line", reset_message_line, digest_message_line};

}  // namespace

const char* message_text(MessageText row) {
  // Rows outside 0 to 18 give an empty string instead of reading past the table.
  return row >= 0 && row < kMessageTextCount ? kMessageTexts[row] : "";
}

void draw_message_line(const char* text) {
  draw_bar_backdrop();
  // A null text stops after the wipe, so the bar goes empty while the clear count keeps its
  // earlier value.
  if (text == nullptr) return;
  message_clear_ticks = kMessageShowTicks;
  // The clip starts at view_left, kTextInsetX to the left of the text, and runs to the screen's
  // bottom-right corner.
  queue_text_command(text, &font_small, {view_left + kTextInsetX, view_bottom + kTextInsetY},
                     {view_left, view_bottom, screen_right, screen_bottom});
}

void draw_description(const char* text) {
  // Unlike draw_message_line, this sets the count before the wipe and always queues text.
  message_clear_ticks = kMessageShowTicks;
  draw_bar_backdrop();
  int32_t y = view_bottom + kTextInsetY;
  // The wrap width is the play area's width less 15; for a play area 600 wide, lines wrap at 585.
  draw_wrapped_text(text, font_small, view_left + kTextInsetX, y,
                    view_right - view_left - kWrapMargin);
}

void reset_message_line() { message_clear_ticks = 0; }

}  // namespace orveld
