// Animation set headers from arbitrary bytes: a header that loads must be
// safe to animate with, whatever the sprite data behind it holds.

#include <cstddef>
#include <cstdint>
#include <span>

#include "shell/global_state.h"
#include "world/animation_set.h"
#include "world/character_animation.h"
#include "world/world_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orveld;
  static bool ready = [] {
    reset_all_state();
    return true;
  }();
  (void)ready;
  const std::span<const uint8_t> bytes(data, size);
  const bool creature = size > 0 && (data[0] & 1);
  bool loaded = creature ? load_animation_set(bytes, creature_anim_sets[0])
                         : load_animation_set(bytes, body_anim_sets[0]);
  if (!loaded) return 0;
  // The bytes after the header stand for the sprite data.
  const size_t header = creature ? sizeof(CreatureAnimationSet) : sizeof(HumanAnimationSet);
  creature_anim_sprites[0] = body_anim_sprites[0] = bytes.subspan(header);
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
