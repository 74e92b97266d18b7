/*
 * Builds a character's message-bar description, starting with the name. People then get their
 * class, level and health and one tail: party member, attacking group, village role or skill
 * remarks, tried in that order. Creatures up to 'P' get only level and health.
 * draw_character_description assembles the text in a local buffer and passes it to the message
 * bar.
 */
#include "interface/character_descriptions.h"

#include <array>
#include <string_view>

#include "common/cp866.h"
#include "economy/item_kinds.h"
#include "interface/attribute_labels.h"
#include "interface/character_texts.h"
#include "interface/message_line.h"
#include "world/character_names.h"
#include "world/group_record.h"
#include "world/village_roles.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

// Party members' tail; the poisoned mark, when there is one, follows it.
constexpr auto kPartyMember = u8", воин дружины"_cp866;
constexpr auto kPoisoned = u8", отравлен"_cp866;
constexpr auto kEnemy = u8", враг"_cp866;

// The role titles, in the order of village roles 1 to 5.
constexpr auto kElder = u8", староста"_cp866;
constexpr auto kHealer = u8", знахарь"_cp866;
constexpr auto kMerchant = u8", купец"_cp866;
constexpr auto kSmith = u8", кузнец"_cp866;
constexpr auto kCaptain = u8", воевода"_cp866;
// By village role - 1.
constexpr std::array<std::string_view, 5> kRoleTitles = {cp866_view(kElder), cp866_view(kHealer),
                                                         cp866_view(kMerchant), cp866_view(kSmith),
                                                         cp866_view(kCaptain)};

// Each remark is checked on its own, so one villager can collect several of them.
constexpr auto kHealingRemark = u8", знаком со знахарским делом"_cp866;
constexpr auto kSmithingRemark = u8", знает кузнечное дело"_cp866;
constexpr auto kTradeRemark = u8", опытен в торговле"_cp866;
constexpr auto kBuildingRemark = u8", искусный строитель"_cp866;
constexpr auto kLoreRemark = u8", разбирается в диковинных вещах"_cp866;

// The last creature letter that is described by its level and health.
constexpr int kLastFightingCreature = 'P';

// A party member shows four of its values: charisma, strength, agility, endurance.
AssembledText& append_attributes(AssembledText& text, const CharacterRecord& c) {
  // The braces make int16_t refuse any narrowing conversion, so this compiles only while these
  // fields convert to int16_t without loss.
  const std::array<std::pair<int32_t, int16_t>, 4> shown = {{
      {ATTR_CHARISMA, int16_t{c.charisma}},
      {ATTR_STRENGTH, int16_t{c.strength}},
      {ATTR_AGILITY, int16_t{c.agility}},
      {ATTR_ENDURANCE, int16_t{c.endurance}},
  }};
  for (const auto& [code, value] : shown)
    text.append(attribute_abbreviation(code)).append(":").append_decimal(value);
  return text;
}

// What an ordinary villager is good at, by skill.
AssembledText& append_skill_remarks(AssembledText& text, const CharacterRecord& c) {
  // A skill exactly at its threshold earns nothing: trade 30 gives no remark, trade 31 does.
  if (c.healing_skill > 100) text.append(cp866_view(kHealingRemark));
  if (c.smithing_skill > 4) text.append(cp866_view(kSmithingRemark));
  if (c.trade_skill > 30) text.append(cp866_view(kTradeRemark));
  if (c.building_skill > 4) text.append(cp866_view(kBuildingRemark));
  if (c.lore_skill > 10) text.append(cp866_view(kLoreRemark));
  return text;
}

bool group_attacks(uint8_t group) {
  // A group number past the table counts as not attacking instead of reading beyond it.
  return group < kGroupCount && (groups[group].mode & GROUP_ATTACKING) != 0;
}

AssembledText& describe_person(AssembledText& text, int32_t index) {
  const CharacterRecord& c = characters[index];
  text.append(", ").append(name_text(class_names[character_class(c)]));
  format_level_and_health(text, c);
  // Party members return here, so they never get the enemy, role or skill tails.
  if (c.group == party_group) {
    text.append(cp866_view(kPartyMember));
    if (c.poison != 0) text.append(cp866_view(kPoisoned));
    return append_attributes(text, c);
  }
  if (group_attacks(c.group)) return text.append(cp866_view(kEnemy));
  const int32_t role = get_village_role(index);
  // A role outside 1 to 5, such as 0, falls through to the skill remarks.
  if (role >= 1 && role <= static_cast<int32_t>(kRoleTitles.size()))
    return text.append(kRoleTitles[role - 1]);
  return append_skill_remarks(text, c);
}

}  // namespace

AssembledText& describe_character(AssembledText& text, int32_t character) {
  text.clear();
  if (character < 0 || character >= kCharacterCount) return text;
  const CharacterRecord& c = characters[character];
  format_character_name(text, c);
  // The top bit of kind is dropped before both the creature test and the letter comparison.
  const int k = c.kind & 0x7F;
  if ((k & CREATURE) == 0) return describe_person(text, character);
  // Creatures past 'P' show their name alone.
  if (k <= kLastFightingCreature) format_level_and_health(text, c);
  return text;
}

void draw_character_description(int32_t character) {
  AssembledText text;
  describe_character(text, character);
  draw_description(text.c_str());
}

}  // namespace orveld
