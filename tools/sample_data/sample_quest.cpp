#include "sample_data/sample_quest.h"

#include "fixtures/quest_builder.h"

namespace orveld::sample_data {

namespace {

constexpr uint8_t kElderName = 17;  // Ратибор

}  // namespace

void make_elder(CharacterRecord& c) {
  c.dialogue = kElderDialogue;
  c.name = kElderName;
}

// Without the script functions the elder cannot look at the pack himself:
// he takes the hero's word that it is cleared.
std::vector<uint8_t> sample_quest_file() {
  using namespace fixtures;
  QuestBuilder q;
  q.flag(QUEST_PACK_ASKED, u8"Старейшина Ратибор просит перебить стаю муравьев к югу от деревни.");
  q.flag(QUEST_PACK_CLEARED, u8"Стая муравьев перебита, и Ратибор узнал об этом.");
  q.flag(QUEST_PACK_THANKED, u8"Ратибор благодарит за помощь: деревня спит спокойно.");

  q.switch_node("elder", {{{flag_set(QUEST_PACK_THANKED)}, "friend"},
                          {{flag_set(QUEST_PACK_ASKED)}, "waiting"},
                          {{}, "greeting"}});
  q.text_node("greeting",
              {{u8"Здравствуй, путник! Я Ратибор, старейшина этой деревни."},
               {u8"Беда у нас: к югу от деревни завелась стая гигантских муравьев."}},
              {{u8"Я помогу вам.", "asked", {}, {set_flag(QUEST_PACK_ASKED)}},
               {u8"Расскажи о деревне.", "village"},
               {u8"Прощай.", kEnd}});
  q.text_node("village", {{u8"Деревня наша мала: две хижины да костер. Живем охотой, пока муравьи не мешают."}},
              {{u8"Понятно.", kStay}});
  q.text_node("asked", {{u8"Спасибо! Перебей их и возвращайся."}}, {{u8"Жди с вестями.", kEnd}});
  q.text_node("waiting", {{u8"Ну что, муравьи все еще у деревни?"}},
              {{u8"Стая перебита.", "thanks", {}, {set_flag(QUEST_PACK_CLEARED)}},
               {u8"Еще нет.", kEnd}});
  q.text_node("thanks",
              {{u8"Благодарю тебя! Деревня не забудет твоей помощи."}, {u8"", {}, {set_flag(QUEST_PACK_THANKED)}}},
              {{u8"Рад был помочь.", kEnd}});
  q.text_node("friend", {{u8"Снова ты, друг! Заходи, тебе здесь всегда рады."}}, {{u8"Прощай.", kEnd}});
  q.root(kElderDialogue, "elder");
  return q.file();
}

}  // namespace orveld::sample_data
