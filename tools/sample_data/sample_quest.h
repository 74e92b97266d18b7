#pragma once
// The sample world's conversations: the elder of each first map's village,
// who asks the hero to clear the pack of beasts south of the village and
// thanks him when he comes back.

#include <cstdint>
#include <vector>

#include "world/character_record.h"

namespace orveld::sample_data {

inline constexpr uint8_t kElderDialogue = 1;

/// The quest's flags, each with a journal text.
enum SampleQuestFlag : int32_t {
  QUEST_PACK_ASKED = 1,    // the elder asked for the pack to be cleared
  QUEST_PACK_CLEARED = 2,  // the hero told him it is
  QUEST_PACK_THANKED = 3,  // he gave his thanks
};

/// The elder's answers at his greeting, in the order offered.
enum ElderGreetingAnswer : int32_t { ELDER_ANSWER_HELP = 0, ELDER_ANSWER_VILLAGE = 1, ELDER_ANSWER_FAREWELL = 2 };

/// Gives a villager the elder's name and words.
void make_elder(CharacterRecord& c);

/// The bytes of the sample's "QUEST_R.RES".
std::vector<uint8_t> sample_quest_file();

}  // namespace orveld::sample_data
