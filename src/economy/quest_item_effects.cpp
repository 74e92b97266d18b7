/*
 * Carries out the use of a special item. apply_quest_item checks the numbers and runs the kind's
 * effect through take_effect. It then puts what is left of the item back in the backpack, or
 * removes it once used up, plays the magic sound and marks a party member for a new portrait.
 * Effects change characters, groups, piles or visited maps, or leave requests for the caller to
 * read: a message number and the travel map flag. Both requests are cleared at the start of each
 * use and by the state reset. combine_quest_items joins dragon amulet parts, both on its own and
 * from take_effect.
 */
#include "economy/quest_item_effects.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/random.h"
#include "common/saturate.h"
#include "common/state_registry.h"
#include "dialogue/quest_tables.h"
#include "economy/economy_tables.h"
#include "economy/equipping.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/hand.h"
#include "economy/items.h"
#include "services/sound_effects.h"
#include "world/character_actions.h"
#include "world/character_items.h"
#include "world/character_values.h"
#include "world/map_exits.h"
#include "world/map_terrain.h"
#include "world/monster_ai.h"
#include "world/party.h"
#include "world/party_members.h"
#include "world/revival.h"
#include "world/selection.h"
#include "world/world_tables.h"

namespace orveld {

// -1 when there is no message. Otherwise it holds the kind of the book, scroll, berry or letter
// just read, set only when that use succeeds.
int32_t quest_item_message = -1;
// Set only by the jump orb, for the caller to open the travel map.
bool quest_item_opens_travel_map = false;

namespace {

// The special items by kind.
enum QuestItemKind : uint8_t {
  // Each value is the kind's row in the special item table. Kinds not listed here, other than 14
  // to 19, have no effect and make the use fail.
  LOST_MAP = 0,
  HEALER_BOOK = 1,
  BUILDER_PLANS = 2,
  SMITH_SCROLL = 3,
  TRADE_TREATISE = 4,
  THIRD_EYE_BERRY = 5,
  WORDS_OF_REVIVAL = 6,
  DUPLICATOR = 7,
  FALCON_FOOT = 8,
  SEER_SCROLL = 9,
  APPLE_OF_KNOWLEDGE = 10,
  WINE = 12,
  GREAT_MAGNET = 13,
  // Kinds 14 to 19 are the six seer orbs. They are handled together in the default case, offset by
  // FIRST_SEER_ORB.
  FIRST_SEER_ORB = 14,
  LAST_SEER_ORB = 19,
  JUMP_ORB = 20,
  UNDERGROUND_ORB = 21,
  SWORD_HILT = 22,
  SWORD_BLADE = 23,
  SHOVEL = 24,
  AMULET_RIGHT = 25,
  AMULET_LEFT = 26,
  AMULET_LOWER = 27,
  BIRCH_LETTER = 28,
  SKELETON_LAMP = 30,
  TORCH = 31,
  DOLL = 33,
  WHISTLE = 35,
  VOIVODE_CUP = 36,
  PIPE = 37,
  HOLY_RELICS = 38,
  TOYS = 39,
  AMULET_RIGHT_LEFT = 41,
  AMULET_RIGHT_LOWER = 42,
  AMULET_LEFT_LOWER = 43,
  WATER_KEY = 44,
  SORCERER_MIRROR = 48,
  MOON_KEY = 52,
  FIRE_KEY = 53,
};
// The whole amulet has no use of its own and is only made by joining parts.
constexpr uint8_t kWholeAmulet = 40;

// Passed as it stands to request_map_change: map, cell and facing.
struct Arrival {
  int32_t map, row, col, facing;
};

// Where the seers' orbs (kinds 14 to 19) take the party.
constexpr std::array<Arrival, 6> kSeerOrbArrivals{{
    {28, 184, 18, 1},
    {5, 60, 68, 2},
    {10, 147, 66, 1},
    {20, 49, 41, 2},
    {3, 141, 54, 1},
    {40, 42, 31, 1},
}};
constexpr Arrival kUndergroundOrbArrival{43, 18, 24, 2};

// A key works only on its map, with its bearer on its cell.
struct KeyDoor {
  uint8_t kind;
  int32_t map, row, col;
  // Where the party lands when the key is used on the door's cell.
  Arrival arrival;
};
// A key used anywhere else changes nothing, yet the use still succeeds and the key is kept.
constexpr std::array<KeyDoor, 3> kKeyDoors{{
    {WATER_KEY, 50, 34, 11, {46, 68, 13, 2}},
    {MOON_KEY, 48, 23, 9, {49, 106, 17, 2}},
    {FIRE_KEY, 49, 15, 17, {50, 134, 12, 2}},
}};

// The two kinds of parts (in either order) and the part they make.
struct AmuletJoin {
  uint8_t first, second, product;
};
// Matched in either order. The first three rows join two single parts, and the last three add the
// missing single part to a pair.
constexpr std::array<AmuletJoin, 6> kAmuletJoins{{
    {AMULET_RIGHT, AMULET_LEFT, AMULET_RIGHT_LEFT},
    {AMULET_RIGHT, AMULET_LOWER, AMULET_RIGHT_LOWER},
    {AMULET_LEFT, AMULET_LOWER, AMULET_LEFT_LOWER},
    {AMULET_RIGHT, AMULET_LEFT_LOWER, kWholeAmulet},
    {AMULET_LEFT, AMULET_RIGHT_LOWER, kWholeAmulet},
    {AMULET_LOWER, AMULET_RIGHT_LEFT, kWholeAmulet},
}};

// The heroic blade the two halves of the ancient sword make.
constexpr uint8_t kHeroicBladeKind = 27;
// Set as both the wear and its maximum, so the blade starts whole.
constexpr float kHeroicBladeQuality = 120.0f;
constexpr int8_t kHeroicBladeBane = 14;

// Written into the extra_property_1 of every living member of the other groups on the map.
constexpr int8_t kDollCurse = 19;      // strength - 5
// Written into the user's extra_property_2.
constexpr int8_t kRelicsBlessing = 70;
// The walk order given to fleeing creatures.
constexpr uint8_t kFleeOrder = 8;
// Caps healing skill, while kMaxSkill caps trade and lore. Building and smithing skills stop only
// at INT16_MAX.
constexpr int32_t kMaxHealingSkill = 500;
constexpr int32_t kMaxSkill = 100;

// Adds in int and caps before narrowing, so the value never wraps. For example, healing 450 + 100
// ends at 500, and a value already above the limit drops to it.
int16_t raised(int16_t value, int32_t amount, int32_t limit = INT16_MAX) {
  return static_cast<int16_t>(std::min(value + amount, limit));
}

// Only marks the record free; apply_quest_item then takes it out of the backpack.
void use_up(ItemRecord& item) { item.item_class = ITEM_FREE; }

// Every member of every group of the current map but the character's own.
template <typename Fn>
void for_each_other_member(const CharacterRecord& user, Fn&& fn) {
  // Dead members of the other groups are visited too, so each caller checks for life where that
  // matters.
  for (int32_t g = 0; g < kGroupCount; ++g) {
    if (g == user.group || !group_on_current_map(g)) continue;
    const CharacterRange members = group_members(g);
    for (int32_t m = members.first; m < members.end; ++m) fn(g, m);
  }
}

// A map neither known nor underground becomes known, searched upward from a
// random one.
void reveal_lost_map() {
  // Starts at a random index and wraps once through all maps, so if every map is known or
  // underground nothing changes. is_underground_map is asked with index + 1.
  int32_t index = random_next() % kMapCount;
  for (int32_t tries = 0; tries < kMapCount; ++tries, index = (index + 1) % kMapCount) {
    if (visited_maps[index] == 0 && !is_underground_map(index + 1)) {
      visited_maps[index] = 1;
      return;
    }
  }
}

// The bases move for 30 steps per point: agility falls, the rest rises.
void drink_wine(CharacterRecord& c) {
  // m is at most 5. For example, agility 10 gives m = 3: 90 steps, agility 1, and charisma,
  // strength and endurance each + 3.
  const int16_t m = static_cast<int16_t>(std::min(c.agility_base / 3, 5));
  // The bases are saved only while no effect runs, so a second drink keeps the values from before
  // the first, and the timer restarts at 30 × m.
  if (c.effect_timer == 0) {
    c.saved_bases[0] = c.agility_base;
    c.saved_bases[1] = c.charisma_base;
    c.saved_bases[2] = c.strength_base;
    c.saved_bases[3] = c.endurance_base;
  }
  c.effect_timer = static_cast<int16_t>(30 * m);
  c.timed_hit_bonus = 0;
  c.agility_base = static_cast<int16_t>(c.agility_base - 3 * m);
  c.charisma_base = static_cast<int16_t>(c.charisma_base + m);
  c.strength_base = static_cast<int16_t>(c.strength_base + m);
  c.endurance_base = static_cast<int16_t>(c.endurance_base + m);
}

// The other groups' gold goes to the hero, their packs' items (from the last
// slot down) into the user's backpack while it has room.
void pull_with_magnet(CharacterRecord& user) {
  for_each_other_member(user, [&](int32_t, int32_t m) {
    CharacterRecord& other = characters[m];
    // Summed in 64 bits and saturated, so the hero's purse cannot wrap. The gold goes to the hero
    // even when another member uses the magnet.
    characters[hero].money = saturate_to_int(int64_t{characters[hero].money} + other.money);
    other.money = 0;
    for (int slot = kBackpackSlots - 1; slot >= 0; --slot) {
      const uint16_t item = other.backpack[slot];
      if (item == 0) continue;
      // A refused item ends this member's turn only: the item and those below it stay, and later
      // members still give up their gold.
      if (insert_into_backpack_and_trade_goods(user, item) == 0) return;
      other.backpack[slot] = 0;
    }
  });
}

void strike_down_with_lamp(const CharacterRecord& user) {
  for_each_other_member(user, [&](int32_t g, int32_t m) {
    CharacterRecord& x = characters[m];
    // Village groups, wizards and the dead are spared.
    if ((groups[g].kind & VILLAGE_GROUP) != 0 || groups[g].kind == KIND_WIZARD || !is_alive(x)) return;
    x.weapon_slot = 0;
    x.orders = 0;
    x.hit_points = 0;
    set_character_action(m, (x.flags & ARMED) != 0 ? ACTION_DIE : ACTION_DIE_UNARMED);
    // Loot is dropped using the hero's level, not the user's.
    drop_character_loot(m, 0, characters[hero].level);
  });
}

// The nearest hostile group's creatures run wherever they find a way to.
void scare_nearest_pack() {
  const int32_t pack = find_nearest_hostile_group(party_group);
  // An answer outside the group range means there is no pack to scare.
  if (pack < 0 || pack >= kGroupCount) return;
  const CharacterRange members = group_members(pack);
  for (int32_t m = members.first; m < members.end; ++m) {
    CharacterRecord& x = characters[m];
    if (!is_alive(x) || !is_creature(x)) continue;
    const uint8_t letter = creature_letter(x);
    if (letter == MONSTER_MAN_EATING_FLOWER || letter == KIND_WIZARD || letter == KIND_W ||
        letter == KIND_DRAGON)
      continue;
    int32_t row_offset = 0;
    int32_t col_offset = 0;
    // A creature with no way out stays where it is.
    if (pick_flee_offset(m, row_offset, col_offset))
      start_character_walk(m, {x.row + row_offset, x.col + col_offset}, kFleeOrder);
  }
}

void uncover_buried_piles() {
  // Buried gold is stored as a negative amount, so negating it makes it visible: -40 becomes 40.
  // Only the current map's stored piles are changed, and neither loop reads past its array,
  // whatever the counts say.
  for (int32_t i = 0; i < stored_pile_count && i < kStoredPileCount; ++i) {
    GroundPileRecord& p = stored_piles[i];
    if (p.map == current_map && p.gold < 0) p.gold = static_cast<int16_t>(-p.gold);
  }
  for (int32_t i = 0; i < pile_count && i < kGroundPileCount; ++i) {
    GroundPileRecord& p = ground_piles[i];
    if (p.gold < 0) p.gold = static_cast<int16_t>(-p.gold);
  }
}

// The two halves of the ancient sword make the heroic blade of the target.
bool join_sword(CharacterRecord& c, ItemRecord& other, uint8_t other_kind) {
  // Only the other half of the sword, used as the target, qualifies. The target is rebuilt in
  // place as the blade, and the half being used is then used up.
  if (other.item_class != ITEM_SPECIAL || other.kind != other_kind) return false;
  other.item_class = ITEM_BLADE;
  other.kind = kHeroicBladeKind;
  other.wear = kHeroicBladeQuality;
  other.wear_max = kHeroicBladeQuality;
  other.magic_property = -1;
  other.bane = kHeroicBladeBane;
  other.poison = 0;
  add_experience(c, 30);
  return true;
}

bool use_key(const CharacterRecord& c, uint8_t kind) {
  for (const KeyDoor& door : kKeyDoors) {
    if (door.kind != kind) continue;
    // A key on the wrong map or cell still reports success, and since it returns before use_up,
    // the key is kept.
    if (current_map == door.map && c.row == door.row && c.col == door.col)
      request_map_change(door.arrival.map, door.arrival.row, door.arrival.col, door.arrival.facing);
  }
  return true;
}

void travel_to(const Arrival& a) { request_map_change(a.map, a.row, a.col, a.facing); }

// The effect of the item's kind; false when it has none or cannot act.
bool take_effect(int32_t character, uint16_t other_item, ItemRecord& item) {
  CharacterRecord& c = characters[character];
  // other_item has already been checked by apply_quest_item, and 0 means no target.
  ItemRecord* other = other_item != 0 ? &items[other_item] : nullptr;
  const uint8_t kind = item.kind;
  switch (kind) {
    case LOST_MAP: reveal_lost_map(); break;
    case HEALER_BOOK: c.healing_skill = raised(c.healing_skill, 100, kMaxHealingSkill); break;
    case BUILDER_PLANS: c.building_skill = raised(c.building_skill, 5); break;
    case SMITH_SCROLL: c.smithing_skill = raised(c.smithing_skill, 4); break;
    case TRADE_TREATISE: c.trade_skill = raised(c.trade_skill, 10, kMaxSkill); break;
    case THIRD_EYE_BERRY: c.lore_skill = raised(c.lore_skill, 100, kMaxSkill); break;
    case WORDS_OF_REVIVAL:
      for (int32_t g = 0; g < kGroupCount; ++g) {
        if (!group_on_current_map(g)) continue;
        const CharacterRange members = group_members(g);
        for (int32_t m = members.first; m < members.end; ++m)
          if (is_dead(characters[m])) revive_character(m);
      }
      break;
    case DUPLICATOR:
      if (other == nullptr) return false;
      // The duplicator becomes a byte-for-byte copy of the target, class and kind included. It is
      // not used up, so apply_quest_item returns the copy to the backpack.
      std::memcpy(&item, other, sizeof item);
      return true;
    case FALCON_FOOT: c.strength_base = raised(c.strength_base, 3); break;
    case SEER_SCROLL: identify_character_items(c); break;
    case APPLE_OF_KNOWLEDGE: add_experience(c, 200); break;
    case WINE: drink_wine(c); break;
    case GREAT_MAGNET: pull_with_magnet(c); break;
    // The orb and the shovel sound their own spell, and the use sounds it
    // once more as for every relic.
    case JUMP_ORB:
      strip_character = 0;
      quest_item_opens_travel_map = true;
      play_sound_effect(SOUND_MAGIC, 0, 0, 0);
      // The orb is kept, as are the underground orb, the shovel, the torch, the whistle, the pipe,
      // the keys and the seer orbs, because each of them returns before use_up.
      return true;
    case UNDERGROUND_ORB: travel_to(kUndergroundOrbArrival); return true;
    case SWORD_HILT:
    case SWORD_BLADE:
      // The hilt needs the blade as its target, and the blade needs the hilt.
      if (other == nullptr || !join_sword(c, *other, kind == SWORD_HILT ? SWORD_BLADE : SWORD_HILT))
        return false;
      break;
    case SHOVEL:
      // Closes the open panel and switches the cursor to picking up.
      open_panel = PANEL_NONE;
      cursor_mode = CURSOR_PICK_UP;
      play_sound_effect(SOUND_MAGIC, 0, 0, 0);
      return true;
    case AMULET_RIGHT:
    case AMULET_LEFT:
    case AMULET_LOWER:
    case AMULET_RIGHT_LEFT:
    case AMULET_RIGHT_LOWER:
    case AMULET_LEFT_LOWER:
      // The target is the other item and the held part is this one. On success the part falls
      // through to use_up, since it now lives on in the target.
      if (other_item == 0 || combine_quest_items(character, other_item, item_number(item)) == 0) return false;
      break;
    case BIRCH_LETTER: set_quest_flag(0, true); break;
    case SKELETON_LAMP: strike_down_with_lamp(c); break;
    case TORCH: piles_glow = 1; return true;
    case DOLL:
      for_each_other_member(c, [](int32_t, int32_t m) {
        // Only living members are cursed.
        if (is_alive(characters[m])) characters[m].extra_property_1 = kDollCurse;
      });
      break;
    case WHISTLE:
    case PIPE: scare_nearest_pack(); return true;
    case VOIVODE_CUP: c.charisma_base = raised(c.charisma_base, 10); break;
    case HOLY_RELICS: c.extra_property_2 = kRelicsBlessing; break;
    case TOYS: c.charisma_base = raised(c.charisma_base, 5); break;
    case WATER_KEY:
    case MOON_KEY:
    case FIRE_KEY: return use_key(c, kind);
    case SORCERER_MIRROR: uncover_buried_piles(); break;
    default:
      // The seer orb kinds index kSeerOrbArrivals from 0; every other unlisted kind has no effect.
      if (kind >= FIRST_SEER_ORB && kind <= LAST_SEER_ORB) {
        travel_to(kSeerOrbArrivals[kind - FIRST_SEER_ORB]);
        return true;
      }
      return false;
  }
  // Only these readable items leave a message, using their own kind as its number.
  switch (kind) {
    case HEALER_BOOK:
    case BUILDER_PLANS:
    case SMITH_SCROLL:
    case TRADE_TREATISE:
    case THIRD_EYE_BERRY:
    case BIRCH_LETTER: quest_item_message = kind; break;
    default: break;
  }
  // Every kind that broke out of the first switch ends here used up.
  use_up(item);
  return true;
}

}  // namespace

int32_t combine_quest_items(int32_t character, uint16_t target, uint16_t held) {
  // An item number past the table reads as no item.
  ItemRecord& t = items[checked_item_number(target)];
  const uint8_t held_kind = items[checked_item_number(held)].kind;
  // Only the target's class is checked, while the held part is matched by its kind alone.
  if (t.item_class != ITEM_SPECIAL) return 0;
  for (const AmuletJoin& join : kAmuletJoins) {
    if ((t.kind == join.first && held_kind == join.second) || (t.kind == join.second && held_kind == join.first)) {
      // The target takes on the product's kind, and what becomes of the held part is left to the
      // caller.
      t.kind = join.product;
      add_experience(characters[character], 100);
      return 1;
    }
  }
  return 0;
}

void reset_quest_item_requests() {
  quest_item_message = -1;
  quest_item_opens_travel_map = false;
}

int32_t apply_quest_item(int32_t character, uint16_t other_item, uint16_t item) {
  // Cleared first, so a use that fails leaves no earlier request behind.
  reset_quest_item_requests();
  item = checked_item_number(item);
  other_item = checked_item_number(other_item);
  if (character < 0 || character >= kCharacterCount || item == 0) return 0;
  ItemRecord& used = items[item];
  if (used.item_class != ITEM_SPECIAL || !take_effect(character, other_item, used)) return 0;
  CharacterRecord& c = characters[character];
  // With a target, whatever is left of the item, such as a duplicate, goes back into the backpack.
  // An item that was used up is taken out. With no target and nothing used up, the backpack is
  // left alone.
  if (other_item != 0 && !is_item_free(used)) {
    insert_item_into_backpack(c, item);
  } else if (is_item_free(used)) {
    remove_item_from_backpack(c, item);
  }
  play_sound_effect(SOUND_MAGIC, 0, 0, 0);
  // Only for a party member: a fresh portrait and a mark that the character has changed.
  if (c.group == party_group) {
    request_portrait(character);
    developed_characters.set(static_cast<size_t>(character));
  }
  return 1;
}

namespace {

// Only the two request fields are part of the digest.
void digest_state(StateDigest& d) { d.add_all(quest_item_message, quest_item_opens_travel_map); }

// Registers this state under its name, with reset_quest_item_requests as its reset.
const StateEntry kState{"quest_item_effects", reset_quest_item_requests, digest_state};

}  // namespace

}  // namespace orveld
