#include "data/world_files.h"

#include <vector>

#include "common/cp866.h"
#include "common/record_tables.h"
#include "common/state_registry.h"
#include "data/positions_within_reach.h"
#include "dialogue/dialogue_requests.h"
#include "dialogue/dialogue_state.h"
#include "dialogue/quest_tables.h"
#include "economy/building_looks.h"
#include "economy/economy_tables.h"
#include "economy/exchange.h"
#include "economy/ground_piles.h"
#include "economy/hand.h"
#include "economy/quest_item_effects.h"
#include "economy/village_upkeep.h"
#include "platform/files.h"
#include "services/shutdown_request.h"
#include "world/character_values.h"
#include "world/party.h"
#include "world/world_tables.h"

namespace orveld {

CharacterRecord hero_copy{};

namespace {

constexpr auto kNoWorldFile = u8"File with game resources not found"_cp866;
// The message names "QUEST.RES" although the file is "QUEST_R.RES".
constexpr auto kNoQuestFile = u8"File QUEST.RES not found"_cp866;

template <typename Table>
int32_t count_leading(const Table& table, auto in_use) {
  int32_t n = 0;
  while (n < static_cast<int32_t>(table.size()) && in_use(table[n])) ++n;
  return n;
}

void count_stored_piles() {
  stored_pile_count =
      count_leading(stored_piles, [](const GroundPileRecord& p) { return p.map != 0; });
  for (int32_t i = 0; i < stored_pile_count; ++i)
    stored_piles[i].picture = get_pile_image(stored_piles[i]);
}

void count_exit_zones() {
  exit_zone_count =
      count_leading(exit_zones, [](const ExitZoneRecord& z) { return z.target_map != 0; });
}

/// The hero's record, or null when `hero` names no record of the table.
const CharacterRecord* hero_record() {
  return hero >= 0 && hero < kCharacterCount ? &characters[hero] : nullptr;
}

/// The party may hold no more members than the hero's charisma rank.
void limit_party_size(const CharacterRecord& the_hero) {
  if (party_group < 0 || party_group >= kGroupCount) return;
  GroupRecord& party = groups[party_group];
  party.target_size = static_cast<uint8_t>(compute_charisma_rank(the_hero));
  if (party.member_count > party.target_size) party.member_count = party.target_size;
}

/// Every village in use starts independent; one with joint buildings whose
/// people differ from the hero's also starts foreign.
void set_village_flags(const CharacterRecord* the_hero) {
  for (VillageRecord& v : villages) {
    if (v.map == 0) continue;
    v.flags = VILLAGE_INDEPENDENT;
    // A group byte past the group table names no people: not foreign.
    if (v.joint_buildings == 0 || v.group >= kGroupCount || the_hero == nullptr) continue;
    if ((groups[v.group].kind & GROUP_CULTURE_MASK) != the_hero->body_set)
      v.flags |= VILLAGE_FOREIGN;
  }
}

// Whatever the old world asked for and did not see served, and the hand,
// name records of that world: a new game or a loaded one serves none of
// them. The turn order of character decisions starts afresh too, and an
// exchange left open gives its items back before its lists are forgotten.
void forget_old_world() {
  cancel_open_exchange();
  reset_exchange();
  last_decided = kNoCharacter;
  pending_map_change = 0;
  portrait_requests.reset();
  developed_characters.reset();
  reset_pile_requests();
  reset_village_requests();
  reset_building_look_requests();
  reset_quest_item_requests();
  reset_hand();
  clear_conversation();
  reset_dialogue_requests();
}

}  // namespace

std::string world_file_name(uint8_t people) { return "GAME." + std::to_string(people); }

void apply_world_file(std::span<const uint8_t> bytes) {
  read_table_prefix(bytes_from(bytes, kWorldItemsOffset), items);
  read_table_prefix(bytes_from(bytes, kWorldGroupsOffset), groups);
  read_table_prefix(bytes_from(bytes, kWorldStoredPilesOffset), stored_piles);
  read_table_prefix(bytes_from(bytes, kWorldExitZonesOffset), exit_zones);
  read_table_prefix(bytes_from(bytes, kWorldCharactersOffset), characters);
  read_table_prefix(bytes_from(bytes, kWorldVillagesOffset), villages);
  bring_positions_within_reach();

  count_stored_piles();
  count_exit_zones();
  const CharacterRecord* the_hero = hero_record();
  if (the_hero != nullptr) limit_party_size(*the_hero);
  set_village_flags(the_hero);
}

void apply_quest_file(std::span<const uint8_t> bytes) {
  read_table_prefix(bytes_from(bytes, kQuestRecordsOffset), dialogue_records);
  read_table_prefix(bytes_from(bytes, kQuestRootsOffset), dialogue_roots);
  read_table_prefix(bytes_from(bytes, kQuestWordPoolOffset), dialogue_word_pool);
  read_table_prefix(bytes_from(bytes, kQuestConditionListsOffset), condition_lists);
  read_table_prefix(bytes_from(bytes, kQuestActionListsOffset), action_lists);
  read_table_prefix(bytes_from(bytes, kQuestTextWordListsOffset), text_word_lists);
  read_table_prefix(bytes_from(bytes, kQuestFlagsOffset), quest_flags);
  measure_quest_lists();
}

namespace {

// A file the world cannot do without: a missing one asks for the shutdown.
bool read_needed_file(std::string_view name, const char* missing, std::vector<uint8_t>& out) {
  if (platform::file_read_all(name, out)) return true;
  request_shutdown(missing, kFatalCode);
  return false;
}

}  // namespace

int32_t read_world_files(uint8_t people, WorldFileBytes& out) {
  return read_needed_file(world_file_name(people), kNoWorldFile.data(), out.world) &&
         read_needed_file(kQuestFileName, kNoQuestFile.data(), out.quest);
}

void enter_world_files(const WorldFileBytes& files) {
  forget_old_world();
  apply_world_file(files.world);
  apply_quest_file(files.quest);
}

int32_t load_world_files() {
  forget_old_world();
  WorldFileBytes files;
  if (!read_needed_file(world_file_name(hero_copy.body_set), kNoWorldFile.data(), files.world)) return 0;
  apply_world_file(files.world);
  // Without the quest file the world tables stay replaced.
  if (!read_needed_file(kQuestFileName, kNoQuestFile.data(), files.quest)) return 0;
  apply_quest_file(files.quest);
  return 1;
}

void reset_world_files() { hero_copy = {}; }

namespace {

void digest_state(StateDigest& d) {
  d.add(hero_copy);
}

const StateEntry kState{"world_files", reset_world_files, digest_state};

}  // namespace

}  // namespace orveld
