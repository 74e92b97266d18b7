#include "world/village_roles.h"

#include "economy/economy_tables.h"
#include "world/world_tables.h"

namespace orveld {

int32_t find_village(int32_t map) {
  for (int32_t v = 0; v < kVillageCount; ++v)
    if (villages[v].map == map) return v;
  return kNoVillage;
}

int32_t get_village_role(int32_t character) {
  if (character < 0 || character >= kCharacterCount) return 0;
  const uint8_t group = characters[character].group;
  if (group >= kGroupCount) return 0;
  const int32_t v = find_village(groups[group].map);
  if (v == kNoVillage) return 0;
  // Holder 0 marks a vacant slot; it must not read as the character at
  // index 0, who is usually the hero.
  for (int32_t role = 0; role < kRoleSlots; ++role) {
    const uint16_t holder = villages[v].roles[role].holder;
    if (holder != 0 && holder == character) return role + 1;
  }
  return 0;
}

}  // namespace orveld
