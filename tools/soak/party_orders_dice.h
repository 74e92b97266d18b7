#pragma once
// Random orders for the party, as a player might give them: walks (some to
// take a pile), attacks on a nearby stranger, the whole party's attack,
// weapons drawn or sheathed, another weapon, and Escape while a panel is
// open. The dice are the soak's own, so the game's random stream stays the
// game's.

#include <cstdint>

namespace orveld::soak {

class PartyOrderDice {
 public:
  explicit PartyOrderDice(uint64_t seed) : state_(seed) {}

  /// Once per tick: now and then an order to the party of the current map.
  void roll();

 private:
  /// splitmix64: n in 0 .. bound - 1.
  uint32_t below(uint32_t bound);
  void walk(int32_t member);
  void attack(int32_t member);

  uint64_t state_;
};

}  // namespace orveld::soak
