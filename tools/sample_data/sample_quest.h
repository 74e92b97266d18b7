#pragma once
// The sample world's conversations in each first map's village: the elder,
// who asks the hero to clear the pack of beasts south of the village and
// pays him when it is slain; the merchant, who trades; the healer, who heals
// for money and takes a villager as apprentice; and the two workers, one of
// whom, once apprenticed, joins the hero's party and can be settled at home
// again.

#include <cstdint>
#include <vector>

#include "world/character_record.h"

namespace orveld::sample_data {

inline constexpr uint8_t kElderDialogue = 1;
inline constexpr uint8_t kMerchantDialogue = 2;
inline constexpr uint8_t kHealerDialogue = 3;
inline constexpr uint8_t kWorkerDialogue = 4;

/// What the healer asks for his cure, and what the elder pays for the pack.
inline constexpr int32_t kHealingFee = 30;
inline constexpr int32_t kPackReward = 50;
inline constexpr int32_t kPackRewardExperience = 20;
/// The coins the hero must hold for the healer to give him an apprentice
/// (the healer says so to a poorer hero; the apprentice costs nothing).
inline constexpr int32_t kApprenticeMoney = 100;

/// The quest's flags, each with a journal text.
enum SampleQuestFlag : int32_t {
  QUEST_PACK_ASKED = 1,    // the elder asked for the pack to be cleared
  QUEST_PACK_CLEARED = 2,  // the hero told him it is, once it was
  QUEST_PACK_THANKED = 3,  // he gave his thanks
};

/// The elder's answers at his greeting, in the order offered.
enum ElderGreetingAnswer : int32_t { ELDER_ANSWER_HELP = 0, ELDER_ANSWER_VILLAGE = 1, ELDER_ANSWER_FAREWELL = 2 };

/// Gives a villager the elder's name and words.
void make_elder(CharacterRecord& c);

/// The bytes of the sample's "QUEST_R.RES".
std::vector<uint8_t> sample_quest_file();

}  // namespace orveld::sample_data
