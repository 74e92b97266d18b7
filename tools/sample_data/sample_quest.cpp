#include "sample_data/sample_quest.h"

#include "fixtures/quest_builder.h"
#include "sample_data/sample_world.h"

namespace orveld::sample_data {

namespace {

constexpr uint8_t kElderName = 17;  // Ратибор

// The numbered dialogue functions the village's talks call on.
namespace calls {
inline constexpr int32_t kFirstBeastsWipedOut = 55;  // + the map: its first pack has no one alive
inline constexpr int32_t kOpenTrade = 275;
inline constexpr int32_t kPay10 = 286, kPay20 = 287;
inline constexpr int32_t kApprenticeJoinsParty = 291;
inline constexpr int32_t kReceive50 = 296;
inline constexpr int32_t kExperience20 = 300;
inline constexpr int32_t kHasMoney30 = 305;
inline constexpr int32_t kHasMoney100 = 308;
inline constexpr int32_t kHeroWounded = 330;
inline constexpr int32_t kSettleInVillage = 332;
inline constexpr int32_t kHealHero = 334;
inline constexpr int32_t kVillagerFree = 336;
inline constexpr int32_t kPartyFull = 349;
inline constexpr int32_t kInParty = 350;
inline constexpr int32_t kInTraining = 353;
inline constexpr int32_t kTakeApprentice = 354;
}  // namespace calls

static_assert(kHealingFee == 10 + 20 && kPackReward == 50 && kPackRewardExperience == 20 && kApprenticeMoney == 100);

// One quest file serves the three peoples, whose packs live on three maps:
// a map of another people's world has no pack and counts as wiped out, so
// the pack is slain when all three maps say so.
fixtures::Terms pack_wiped_out() {
  fixtures::Terms terms;
  for (int32_t people = 0; people < 3; ++people)
    terms.push_back(fixtures::script_holds(calls::kFirstBeastsWipedOut + first_map(people)));
  return terms;
}

void add_elder(fixtures::QuestBuilder& q) {
  using namespace fixtures;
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
  // He believes the news only once the pack is slain.
  q.text_node("waiting", {{u8"Ну что, муравьи все еще у деревни?"}},
              {{u8"Стая перебита.", "thanks", pack_wiped_out(), {set_flag(QUEST_PACK_CLEARED)}},
               {u8"Еще нет.", kEnd}});
  q.text_node("thanks",
              {{u8"Благодарю тебя! Деревня не забудет твоей помощи."},
               {u8"Вот тебе полсотни монет из общей казны."},
               {u8"",
                {},
                {set_flag(QUEST_PACK_THANKED), call_script(calls::kReceive50), call_script(calls::kExperience20)}}},
              {{u8"Рад был помочь.", kEnd}});
  q.text_node("friend", {{u8"Снова ты, друг! Заходи, тебе здесь всегда рады."}}, {{u8"Прощай.", kEnd}});
  q.root(kElderDialogue, "elder");
}

// The trade opens from the answer, and the talk ends behind it.
void add_merchant(fixtures::QuestBuilder& q) {
  using namespace fixtures;
  q.text_node("merchant", {{u8"Добро пожаловать в мою лавку! Товар добрый, цены честные."}},
              {{u8"Покажи товар.", kEnd, {}, {call_script(calls::kOpenTrade)}}, {u8"Прощай.", kEnd}});
  q.root(kMerchantDialogue, "merchant");
}

// Taking an apprentice wants the hero to have 100 coins in an independent
// village (the sample's stays so), which the healer tells a hero with less;
// the apprentice himself costs nothing. The answer back leads to the
// healing, which is paid after.
void add_healer(fixtures::QuestBuilder& q) {
  using namespace fixtures;
  const Terms can_pay = {script_holds(calls::kHeroWounded), script_holds(calls::kHasMoney30)};
  q.text_node(
      "healer",
      {{u8"Здравствуй! Я лечу травами да заговорами."},
       {u8"Вижу, ты ранен. За 30 монет залечу твои раны.", can_pay},
       {u8"Вижу, ты ранен, да денег у тебя маловато: лечение стоит 30 монет.",
        {script_holds(calls::kHeroWounded), script_fails(calls::kHasMoney30)}},
       {u8"Ты здоров, лечить нечего.", {script_fails(calls::kHeroWounded)}},
       {u8"Ученика из наших дам тому, у кого в кошеле не меньше 100 монет, а платы за него не возьму.",
        {script_fails(calls::kHasMoney100)}}},
      {{u8"Вот 30 монет, лечи.", "healed", can_pay,
        {call_script(calls::kPay10), call_script(calls::kPay20), call_script(calls::kHealHero)}},
       {u8"Возьми в ученики кого из ваших.", "apprentice taken", {script_holds(calls::kVillagerFree)},
        {call_script(calls::kTakeApprentice)}},
       {u8"Прощай.", kEnd}});
  q.text_node("healed", {{u8"Ну вот, раны затянулись. Береги себя!"}}, {{u8"Спасибо.", kEnd}});
  q.text_node("apprentice taken",
              {{u8"Добро, возьму в ученики одного из наших. Научу травы различать, а там забирай его в дружину."}},
              {{u8"Договорились.", kStay}});
  q.root(kHealerDialogue, "healer");
}

// A worker: busy at the pen; once apprenticed, ready to go with the hero;
// in the party, ready to stay at home again.
void add_worker(fixtures::QuestBuilder& q) {
  using namespace fixtures;
  q.switch_node("worker", {{{script_holds(calls::kInParty)}, "in the party"},
                           {{script_holds(calls::kInTraining)}, "apprentice"},
                           {{}, "at work"}});
  q.text_node("at work", {{u8"Некогда мне, загон поднимаем."}}, {{u8"Бог в помощь.", kEnd}});
  q.text_node("apprentice",
              {{u8"Учусь у знахаря травы различать. Возьмешь меня с собой?"},
               {u8"Да у тебя и так дружина полна.", {script_holds(calls::kPartyFull)}}},
              {{u8"Идем со мной.", "joined", {script_fails(calls::kPartyFull)}, {call_script(calls::kApprenticeJoinsParty)}},
               {u8"Учись дальше.", kEnd}});
  q.text_node("joined", {{u8"Иду! Веди, я за тобой."}}, {{u8"В путь.", kEnd}});
  q.text_node("in the party", {{u8"Что прикажешь?"}},
              {{u8"Оставайся в деревне.", "settled", {}, {call_script(calls::kSettleInVillage)}},
               {u8"Идем дальше.", kEnd}});
  q.text_node("settled", {{u8"Добро, останусь дома. Спасибо за науку!"}}, {{u8"Прощай.", kEnd}});
  q.root(kWorkerDialogue, "worker");
}

}  // namespace

void make_elder(CharacterRecord& c) {
  c.dialogue = kElderDialogue;
  c.name = kElderName;
}

std::vector<uint8_t> sample_quest_file() {
  fixtures::QuestBuilder q;
  add_elder(q);
  add_merchant(q);
  add_healer(q);
  add_worker(q);
  return q.file();
}

}  // namespace orveld::sample_data
