#pragma once
// CharacterRecord: every hero, party member, villager and creature of the
// world, 256 bytes as the world file and the saved games store it.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"
#include "world/geometry.h"

namespace orveld {

/// What a character is doing (`action`). Actions 0 to 3 and 6 to 9 differ
/// by exactly 6: the second four are the same with weapons sheathed.
enum Action : uint8_t {
  ACTION_STAND = 0,
  ACTION_WALK = 1,
  ACTION_RECOIL = 2,  // hit reaction
  ACTION_DIE = 3,
  ACTION_SHOOT = 4,  // creature kind 'L': rising again
  ACTION_STRIKE = 5,
  ACTION_STAND_UNARMED = 6,
  ACTION_WALK_UNARMED = 7,
  ACTION_RECOIL_UNARMED = 8,
  ACTION_DIE_UNARMED = 9,
  ACTION_PLACED = 255,  // only while being put on the map
};
inline constexpr uint8_t kUnarmedActionOffset = 6;

/// Bits of `orders`. Bits 0x10 and 0x80 are not used.
enum OrderFlags : uint8_t {
  ORDER_CHASE = 0x01,     // follow and strike the target
  ORDER_CLOSE_IN = 0x02,  // melee engagement
  ORDER_SHOOT = 0x04,     // ranged attack
  ORDER_MOVE = 0x08,      // walk to the destination
  ORDER_FOLLOW = 0x20,    // keep near the group's leader
  ORDER_THINK = 0x40,     // needs a new decision
};
/// With any of these set, a step into the target's cell becomes a blow.
inline constexpr uint8_t kAttackOrders = ORDER_CHASE | ORDER_CLOSE_IN | ORDER_SHOOT;

/// Bits of `flags`.
enum StateFlags : uint8_t {
  AUTO_DEVELOP = 0x02,        // experience is spent automatically
  ARMED = 0x04,               // weapons drawn
  PICK_UP_ON_ARRIVAL = 0x40,  // take the pile on the destination cell
  GRAPHICS_PENDING = 0x80,    // the creature's sprite set is not loaded yet
};

/// Bits of `kind`. For a creature the byte without DEAD is its letter; for a
/// human bits 0-2 are the class and bits 3-5 the craft in training.
enum CharacterKind : uint8_t {
  KIND_CLASS_MASK = 0x07,
  KIND_CRAFT_MASK = 0x38,
  CREATURE = 0x40,
  DEAD = 0x80,
};
inline constexpr int kKindCraftShift = 3;

/// Crafts in training (the value of the KIND_CRAFT_MASK bits).
enum Craft : uint8_t { CRAFT_NONE = 0, CRAFT_HEALER = 1, CRAFT_MERCHANT = 2, CRAFT_SMITH = 3 };

/// Classes of humans (`kind` & KIND_CLASS_MASK).
enum CharacterClass : uint8_t {
  CLASS_BRAVE = 1,
  CLASS_MERCHANT = 2,
  CLASS_HUNTER = 3,
  CLASS_CHIEF = 4,
  CLASS_WARRIOR = 5,
};
inline constexpr int kClassCount = 5;

/// Creature letters (`kind` & 0x7F of a creature).
enum MonsterKind : uint8_t {
  MONSTER_GIANT_ANT = 'A',
  MONSTER_ASPID = 'B',
  MONSTER_BOG_DWELLER = 'C',
  MONSTER_MAN_EATING_FLOWER = 'D',
  MONSTER_DEAD_MAN = 'E',
  MONSTER_ICHETIK = 'F',
  MONSTER_LESHY = 'G',
  MONSTER_MOKHOVIK = 'H',
  MONSTER_MOROK = 'I',
  MONSTER_NAVYA = 'J',
  MONSTER_OMUTNIK = 'K',
  MONSTER_SKELETON = 'L',
  MONSTER_SPIDER = 'M',
  MONSTER_GIANT_WORM = 'N',
  MONSTER_POISON_SPIDER = 'O',
  MONSTER_POISON_WORM = 'P',
  KIND_CHILD = 'Q',
  KIND_WOMAN = 'R',
  KIND_WIZARD = 'S',
  KIND_DRAGON = 'T',
  MONSTER_WEREWOLF = 'U',
  KIND_V = 'V',
  KIND_W = 'W',
};

inline constexpr int kPathLength = 32;
inline constexpr int kEquipmentSlots = 6;
inline constexpr int kBackpackSlots = 32;
inline constexpr int kJewellerySlots = 5;
inline constexpr int kSavedBases = 4;
inline constexpr uint8_t DIR_NONE = 255;  // ends a path
inline constexpr uint8_t kNoDialogue = 255;

#pragma pack(push, 1)
struct CharacterRecord {
  uint8_t action;  // Action; stored as a byte, 255 must compare as ACTION_PLACED
  int8_t facing;   // Direction 0 to 7
  uint8_t orders;  // OrderFlags
  uint8_t flags;   // StateFlags
  uint8_t kind;    // CharacterKind
  uint8_t group;   // owning group
  int16_t target;  // character number (> 0), -(map object index + 1), 0 none
  uint16_t row;
  uint16_t col;
  uint16_t dest_row;
  uint16_t dest_col;
  uint8_t frame;
  uint8_t speed_mask;
  uint8_t weapon_slot;
  uint8_t path[kPathLength];  // Direction steps, DIR_NONE ends the list
  uint8_t level;
  int32_t money;
  int32_t experience;
  int32_t experience_spent;
  int16_t melee_skill;
  int16_t trade_skill;
  int16_t bow_skill;
  int16_t building_skill;
  int16_t healing_skill;
  int16_t lore_skill;
  int16_t smithing_skill;
  int16_t natural_armour;
  int16_t poison;
  int16_t venom;
  int16_t agility;
  int16_t agility_base;
  int16_t charisma;
  int16_t charisma_base;
  int16_t hit_points;  // 0 to 1600
  int16_t strength;
  int16_t strength_base;
  int16_t endurance;
  int16_t endurance_base;
  uint16_t equipment[kEquipmentSlots];  // item numbers by item class 0 to 5
  uint16_t backpack[kBackpackSlots];    // item numbers, kept packed
  uint16_t jewellery[kJewellerySlots];  // necklace, bracelet x2, ring x2
  int16_t saved_bases[kSavedBases];     // agility, charisma, strength, endurance
  int16_t armour_bonus;
  int16_t damage_bonus;
  int16_t hit_bonus;
  int16_t timed_hit_bonus;
  uint16_t quiver;  // item number of the arrows
  int16_t effect_timer;
  uint8_t dialogue;  // dialogue id, kNoDialogue none
  uint8_t bonus_modes;
  int8_t extra_property_1;  // magic property row, -1 none
  int8_t extra_property_2;
  uint8_t name;
  uint8_t byname;
  uint8_t body_set;  // humans: the people 0 to 2; creatures: set 0 to 29
  uint8_t frame_count;
  int32_t palette;  // byte offset in the palette bank
  // Run-time references of the current frame, kept as numbers so that the
  // record stays its stored size; meaningless in files.
  uint32_t frame_image;
  uint32_t frame_offsets;
  int32_t draw_x;
  int32_t pixel_x;
  int32_t draw_y;
  int32_t pixel_y;
  uint16_t draw_width;
  uint16_t draw_height;
  uint8_t unused[8];
};
#pragma pack(pop)

static_assert(sizeof(CharacterRecord) == 256);
static_assert(offsetof(CharacterRecord, action) == 0);
static_assert(offsetof(CharacterRecord, facing) == 1);
static_assert(offsetof(CharacterRecord, orders) == 2);
static_assert(offsetof(CharacterRecord, flags) == 3);
static_assert(offsetof(CharacterRecord, kind) == 4);
static_assert(offsetof(CharacterRecord, group) == 5);
static_assert(offsetof(CharacterRecord, target) == 6);
static_assert(offsetof(CharacterRecord, row) == 8);
static_assert(offsetof(CharacterRecord, col) == 10);
static_assert(offsetof(CharacterRecord, dest_row) == 12);
static_assert(offsetof(CharacterRecord, dest_col) == 14);
static_assert(offsetof(CharacterRecord, frame) == 16);
static_assert(offsetof(CharacterRecord, speed_mask) == 17);
static_assert(offsetof(CharacterRecord, weapon_slot) == 18);
static_assert(offsetof(CharacterRecord, path) == 19);
static_assert(offsetof(CharacterRecord, level) == 51);
static_assert(offsetof(CharacterRecord, money) == 52);
static_assert(offsetof(CharacterRecord, experience) == 56);
static_assert(offsetof(CharacterRecord, experience_spent) == 60);
static_assert(offsetof(CharacterRecord, melee_skill) == 64);
static_assert(offsetof(CharacterRecord, trade_skill) == 66);
static_assert(offsetof(CharacterRecord, bow_skill) == 68);
static_assert(offsetof(CharacterRecord, building_skill) == 70);
static_assert(offsetof(CharacterRecord, healing_skill) == 72);
static_assert(offsetof(CharacterRecord, lore_skill) == 74);
static_assert(offsetof(CharacterRecord, smithing_skill) == 76);
static_assert(offsetof(CharacterRecord, natural_armour) == 78);
static_assert(offsetof(CharacterRecord, poison) == 80);
static_assert(offsetof(CharacterRecord, venom) == 82);
static_assert(offsetof(CharacterRecord, agility) == 84);
static_assert(offsetof(CharacterRecord, agility_base) == 86);
static_assert(offsetof(CharacterRecord, charisma) == 88);
static_assert(offsetof(CharacterRecord, charisma_base) == 90);
static_assert(offsetof(CharacterRecord, hit_points) == 92);
static_assert(offsetof(CharacterRecord, strength) == 94);
static_assert(offsetof(CharacterRecord, strength_base) == 96);
static_assert(offsetof(CharacterRecord, endurance) == 98);
static_assert(offsetof(CharacterRecord, endurance_base) == 100);
static_assert(offsetof(CharacterRecord, equipment) == 102);
static_assert(offsetof(CharacterRecord, backpack) == 114);
static_assert(offsetof(CharacterRecord, jewellery) == 178);
static_assert(offsetof(CharacterRecord, saved_bases) == 188);
static_assert(offsetof(CharacterRecord, armour_bonus) == 196);
static_assert(offsetof(CharacterRecord, damage_bonus) == 198);
static_assert(offsetof(CharacterRecord, hit_bonus) == 200);
static_assert(offsetof(CharacterRecord, timed_hit_bonus) == 202);
static_assert(offsetof(CharacterRecord, quiver) == 204);
static_assert(offsetof(CharacterRecord, effect_timer) == 206);
static_assert(offsetof(CharacterRecord, dialogue) == 208);
static_assert(offsetof(CharacterRecord, bonus_modes) == 209);
static_assert(offsetof(CharacterRecord, extra_property_1) == 210);
static_assert(offsetof(CharacterRecord, extra_property_2) == 211);
static_assert(offsetof(CharacterRecord, name) == 212);
static_assert(offsetof(CharacterRecord, byname) == 213);
static_assert(offsetof(CharacterRecord, body_set) == 214);
static_assert(offsetof(CharacterRecord, frame_count) == 215);
static_assert(offsetof(CharacterRecord, palette) == 216);
static_assert(offsetof(CharacterRecord, frame_image) == 220);
static_assert(offsetof(CharacterRecord, frame_offsets) == 224);
static_assert(offsetof(CharacterRecord, draw_x) == 228);
static_assert(offsetof(CharacterRecord, pixel_x) == 232);
static_assert(offsetof(CharacterRecord, draw_y) == 236);
static_assert(offsetof(CharacterRecord, pixel_y) == 240);
static_assert(offsetof(CharacterRecord, draw_width) == 244);
static_assert(offsetof(CharacterRecord, draw_height) == 246);
static_assert(offsetof(CharacterRecord, unused) == 248);

void read_record(ByteReader& in, CharacterRecord& c);
void write_record(ByteWriter& out, const CharacterRecord& c);

/// Character numbers (cell grid, `target`) are index + 1; 0 is none.
constexpr int32_t character_number(int32_t index) { return index + 1; }
constexpr int32_t character_index(int32_t number) { return number - 1; }

/// A negative `target` names a map object: -(index + 1).
constexpr bool target_is_map_object(int16_t target) { return target < 0; }
constexpr int32_t target_map_object_index(int16_t target) { return -target - 1; }

constexpr bool is_creature(const CharacterRecord& c) { return (c.kind & CREATURE) != 0; }
constexpr bool is_dead(const CharacterRecord& c) { return (c.kind & DEAD) != 0; }
/// The creature letter ('A'..'W' in valid data), dead or not.
constexpr uint8_t creature_letter(const CharacterRecord& c) {
  return static_cast<uint8_t>(c.kind & ~DEAD);
}

/// Alive: not DEAD and not in a die action. A dying character still holds
/// its cell but is no longer alive.
constexpr bool is_alive(const CharacterRecord& c) {
  return !is_dead(c) && c.action != ACTION_DIE && c.action != ACTION_DIE_UNARMED;
}

/// Hit points of a character in full health.
inline constexpr int16_t kFullHitPoints = 1600;

/// The cell a character stands on, and the one its walk or aim heads for.
constexpr Cell cell_of(const CharacterRecord& c) { return {c.row, c.col}; }
constexpr Cell destination_of(const CharacterRecord& c) { return {c.dest_row, c.dest_col}; }

/// The craft bits of the kind byte (a `Craft`, or 4 for a voivode's).
constexpr uint8_t craft_of(const CharacterRecord& c) {
  return static_cast<uint8_t>((c.kind & KIND_CRAFT_MASK) >> kKindCraftShift);
}
constexpr void clear_craft(CharacterRecord& c) { c.kind &= static_cast<uint8_t>(~KIND_CRAFT_MASK); }

/// The class of a human, 1 to 5; 0 for a creature or for class bits outside
/// 1..5, so that a class from the data can never index past a class table.
constexpr int character_class(const CharacterRecord& c) {
  if (is_creature(c)) return 0;
  const int cls = c.kind & KIND_CLASS_MASK;
  return (cls >= CLASS_BRAVE && cls <= CLASS_WARRIOR) ? cls : 0;
}

}  // namespace orveld
