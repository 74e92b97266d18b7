#include "interface/message_line.h"

#include <array>
#include <string>

#include "common/cp866.h"
#include "platform/call_log.h"

namespace orveld {

namespace {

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

constexpr std::array<const char*, kMessageTextCount> kMessageTexts = {
    kBackpackFull.data(), kOfferTooLow.data(), kNotUsable.data(),  kOnGround.data(),
    kTooHeavy.data(),     kHealerBook.data(),  kBuilderBook.data(), kSmithBook.data(),
    kTradeBook.data(),    kLoreBook.data(),    kBirchLetter.data(), kSurrender.data(),
    kTipAttack.data(),    kTipDraw.data(),     kTipGather.data(),   kTipJournal.data(),
    kTipSheet.data(),     kTipMap.data(),      kTipWeapon.data()};

}  // namespace

const char* message_text(MessageText row) {
  return row >= 0 && row < kMessageTextCount ? kMessageTexts[row] : "";
}

// TODO(orveld): the message bar.
void draw_message_line(const char* text) {
  platform::log_call(std::string("draw_message_line ") + (text ? cp866_to_utf8(text) : "(none)"));
}

// TODO(orveld): item descriptions.
void draw_item_description(uint16_t item) {
  platform::log_call("draw_item_description " + std::to_string(item));
}

// TODO(orveld): character descriptions.
void draw_character_description(int32_t character) {
  platform::log_call("draw_character_description " + std::to_string(character));
}

// TODO(orveld): the help texts.
void draw_help_text(int32_t number) { platform::log_call("draw_help_text " + std::to_string(number)); }

}  // namespace orveld
