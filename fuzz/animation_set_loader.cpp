// Animation set headers with arbitrary bytes laid over a valid entry (the
// first three input bytes choose the layout and where the rest goes): a
// header that loads must be safe to animate with, whatever its sprite data
// holds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/state_registry.h"
#include "fuzz_seeds/fuzz_bases.h"
#include "world/animation_set.h"
#include "world/character_animation.h"
#include "world/world_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static const bool ready = [] {
    reset_all_state();
    return true;
  }();
  (void)ready;
  if (size < 3) return 0;
  const bool creature = data[0] & 1;
  static const std::vector<uint8_t> bases[] = {fuzz::animation_set_entry_base(false),
                                               fuzz::animation_set_entry_base(true)};
  std::vector<uint8_t> bytes = bases[creature];
  const size_t at = (data[1] | (data[2] << 8) | ((data[0] >> 1) << 16)) % bytes.size();
  const size_t n = std::min(size - 3, bytes.size() - at);
  std::copy_n(data + 3, n, bytes.begin() + static_cast<std::ptrdiff_t>(at));
  if (data[0] & 2) bytes.resize(at + n);  // cut the entry short there

  const bool loaded = creature ? load_animation_set(bytes, creature_anim_sets[0])
                               : load_animation_set(bytes, body_anim_sets[0]);
  if (!loaded) return 0;
  // The bytes after the header stand for the sprite data.
  const size_t header = creature ? sizeof(CreatureAnimationSet) : sizeof(HumanAnimationSet);
  const std::span<const uint8_t> sprites = std::span<const uint8_t>(bytes).subspan(header);
  creature_anim_sprites[0] = body_anim_sprites[0] = sprites;
  CharacterRecord& c = characters[0];
  c = {};
  c.kind = creature ? CREATURE | 'A' : CLASS_WARRIOR;
  for (int32_t action = 0; action < 10; ++action)
    for (int32_t facing = 0; facing < 8; ++facing) {
      c.action = static_cast<uint8_t>(action);
      c.facing = static_cast<int8_t>(facing);
      c.frame = 255;
      c.frame_count = static_cast<uint8_t>(get_action_frame_count(0, action));
      while (advance_character_animation(0)) {
      }
    }
  creature_anim_sprites[0] = body_anim_sprites[0] = {};
  return 0;
}
