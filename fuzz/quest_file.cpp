// Fuzzes the quest file loader and the conversations run on what it loaded:
// from every root node that a dialogue id names (each once), answers chosen
// at random until the conversation ends or a step limit.
//
// Input: u32 seed of the random generator, then the quest file as patches
// of a well-formed image.

#include <bitset>
#include <cstddef>
#include <cstdint>

#include "common/random.h"
#include "data/world_files.h"
#include "dialogue/conversation.h"
#include "dialogue/dialogue_state.h"
#include "dialogue/quest_tables.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "patched_image.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kStepsPerConversation = 32;
constexpr int32_t kInterlocutor = 1;

void talk(uint8_t dialogue) {
  using namespace orveld;
  CharacterRecord& c = characters[kInterlocutor];
  c.dialogue = dialogue;
  c.kind = static_cast<uint8_t>(dialogue % 3 == 0 ? CREATURE | ('A' + dialogue % 23) : dialogue % 6);
  open_panel = PANEL_DIALOGUE;
  if (start_conversation(kInterlocutor) != 1) return;
  for (int32_t step = 0; step < kStepsPerConversation && open_panel == PANEL_DIALOGUE; ++step)
    choose_dialogue_answer(random_next() % (dialogue_answer_count + 1));  // now and then one not offered
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const std::vector<uint8_t> base = fuzz::quest_file_base();
  // What the conversations touch starts afresh: a short image leaves the
  // rest of the tables as they were.
  reset_quest_tables();
  reset_dialogue_state();
  ByteReader in(data, size);
  random_seed(in.u32());
  apply_quest_file(fuzz::patched_image(base, in));
  hero = 0;
  std::bitset<0x10000> talked;
  for (int32_t dialogue = 0; dialogue < kNoDialogue; ++dialogue) {
    if (talked.test(dialogue_roots[static_cast<size_t>(dialogue)])) continue;
    talked.set(dialogue_roots[static_cast<size_t>(dialogue)]);
    talk(static_cast<uint8_t>(dialogue));
  }
  return 0;
}
