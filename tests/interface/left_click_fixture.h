#pragma once
// The left click's tests: a party of three (the hero, characters 1 and 2)
// in group 0, the hand empty, no panel open, and the call log recording the
// placeholders and painters the click reaches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/hand.h"
#include "fixtures/records.h"
#include "interface/mouse_command_parts.h"
#include "interface/panel_buttons.h"
#include "platform/call_log.h"
#include "world/character_fixture.h"
#include "world/selection.h"

namespace orveld::test {

class LeftClickTest : public CharacterTest {
 protected:
  static constexpr int32_t kPartySize = 3;

  void SetUp() override {
    CharacterTest::SetUp();
    hero = 0;
    party_group = 0;
    groups[0] = fixtures::party_group_record(kPartySize, 100, 50, 1);
    for (int32_t i = 0; i < kPartySize; ++i) {
      place(i, {100, 50 + 2 * i}, 0);
      characters[i].path[0] = characters[i].path[1] = 3;
    }
    select({0});
  }
  void TearDown() override {
    platform::set_call_observer(nullptr);
    CharacterTest::TearDown();
  }

  static void select(std::vector<int32_t> members) {
    selection.fill(kNoCharacter);
    std::copy(members.begin(), members.end(), selection.begin());
  }
  /// An item held in the hand, taken from `source`'s backpack.
  static void hold(int32_t mode, uint16_t item, int32_t source) {
    cursor_mode = mode;
    held_item = item;
    held_item_source = source;
    held_item_source_len = kBackpackSlots;
  }
  /// The log without the sound device's setting up.
  static std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const std::string& e : platform::call_log())
      if (!e.starts_with("sound.") || e == "sound.play") out.push_back(e);
    return out;
  }
  static void click(int32_t hotspot) {
    platform::clear_call_log();
    serve_left_click(hotspot);
  }

  platform::CallLogRecording recording;
};

using Calls = std::vector<std::string>;

}  // namespace orveld::test
