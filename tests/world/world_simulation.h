#pragma once
// The world simulation harness: a map with groups built by the fixture kit,
// run world step by world step headlessly from a fixed seed, with the
// world's invariants checked after every step.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "character_fixture.h"

namespace orveld::test {

class WorldSimulation : public CharacterTest {
 protected:
  static constexpr int32_t kMap = 3;
  static constexpr uint32_t kSeed = 12345;

  void SetUp() override;

  /// The party: the hero (character 0) and the other members on `cells`,
  /// all armed warriors standing with nothing to do.
  void make_party(const std::vector<Cell>& cells);

  /// A group of `kind` on the current map whose members stand on `cells`,
  /// from character `first`; its number.
  int32_t make_group(uint8_t kind, int32_t first, const std::vector<Cell>& cells,
                     uint8_t member_kind = CLASS_WARRIOR);

  /// The skirmish: a party of three bare-handed warriors ordered to attack,
  /// ten cells west of a pack of four small giant ants (characters 10 to 13)
  /// waiting for a decision; the creatures' group.
  int32_t make_skirmish();

  /// Runs `steps` world steps, checking the invariants after each; calls
  /// `after` (when given) with the step's number from 1. Stops at the first
  /// broken invariant.
  void run(int32_t steps, const std::function<void(int32_t)>& after = {});

  /// Runs world steps until `done` holds after one; its number, or -1 after
  /// `limit` steps.
  int32_t run_until(const std::function<bool()>& done, int32_t limit = 2000);

  /// What is wrong with the world now; empty when every invariant holds.
  static std::vector<std::string> broken_invariants();

  int32_t next_group = 1;
};

}  // namespace orveld::test
