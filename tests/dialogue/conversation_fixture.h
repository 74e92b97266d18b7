#pragma once
// A hero (character 0) and a villager with a dialogue id, quest tables built
// by the fixture kit and read by the game's own loader, and every sound
// playable so that a test hears the greeting.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/world_files.h"
#include "dialogue/dialogue_state.h"
#include "fixtures/quest_builder.h"
#include "fixtures/records.h"
#include "sound_test_support.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace orveld::test {

class ConversationTest : public GameTest {
 protected:
  static constexpr int32_t kVillager = 5;
  static constexpr uint8_t kVillagerDialogue = 7;

  void SetUp() override {
    GameTest::SetUp();
    make_every_sound_playable();
    hero = 0;
    characters[0] = fixtures::make_character({.kind = CLASS_WARRIOR});
    characters[kVillager] = fixtures::make_character({.kind = CLASS_MERCHANT, .group = 1});
    characters[kVillager].dialogue = kVillagerDialogue;
  }

  /// The builder's tables become the game's, the villager's dialogue
  /// starting at the node labelled `root`.
  void load(fixtures::QuestBuilder& q, const std::string& root) {
    q.root(kVillagerDialogue, root);
    apply_quest_file(q.file());
  }

  /// The record numbers of the lines shown and of the answers offered.
  static std::vector<int32_t> shown_lines() { return records_of(dialogue_lines, dialogue_line_count); }
  static std::vector<int32_t> offered_answers() { return records_of(dialogue_answers, dialogue_answer_count); }

  std::vector<int32_t> heard() { return heard_ids(backend.headless_sound()); }

 private:
  template <typename Entries>
  static std::vector<int32_t> records_of(const Entries& entries, int32_t count) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < count; ++i) out.push_back(entries[static_cast<size_t>(i)].record);
    return out;
  }
};

}  // namespace orveld::test
