/*
 * Decides whether an attacking village gives up to the party and, when it does, ends the fight.
 * The party's summed fighting strength is compared with that of the group's defenders only. On
 * surrender the group calms down, its dying members fall at once and its living ones stand down,
 * and the village is marked surrendered with its week clock and treasury cleared. The interface
 * request is then raised, the defeat clip played, and the living party members stand down too.
 */
#include "economy/village_surrender.h"

#include <string>

#include "economy/economy_tables.h"
#include "economy/village_people.h"
#include "economy/village_upkeep.h"
#include "services/video_clips.h"
#include "world/cell_grid.h"
#include "world/character_actions.h"
#include "world/character_animation.h"
#include "world/character_values.h"
#include "world/party_members.h"

namespace orveld {
namespace {

// Party 40 against defenders 20 gives 2.0 and surrenders; 39 against 20 gives 1.95 and fights on.
constexpr double kSurrenderRatio = 2.0;
constexpr int32_t kBackToTheGame = 0;  // the clip ends in the game

int32_t party_strength() {
  int32_t sum = 0;
  const CharacterRange party = party_members();
  for (int32_t i = party.first; i < party.end; ++i) sum += compute_fighting_strength(characters[i]);
  return sum;
}

int32_t defenders_strength(int32_t group) {
  int32_t sum = 0;
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i)
    if (is_defender(characters[i])) sum += compute_fighting_strength(characters[i]);
  return sum;
}

// Floating division, as the game compares. Without defenders' strength any
// strength of the party is overwhelming; a party without strength never is.
bool overwhelms(int32_t party, int32_t defenders) {
  // Guards the division: no defending strength at all.
  if (defenders == 0) return party > 0;
  return static_cast<double>(party) / defenders >= kSurrenderRatio;
}

void stand_down(int32_t character) {
  CharacterRecord& c = characters[character];
  c.target = 0;
  c.orders = 0;
  stop_character(character);
}

// The dying of the village fall at once; the living put down their weapons.
void end_the_fight(int32_t group) {
  const CharacterRange members = group_members(group);
  for (int32_t i = members.first; i < members.end; ++i) {
    CharacterRecord& c = characters[i];
    if (c.action == ACTION_DIE || c.action == ACTION_DIE_UNARMED) {
      // Jumps to the last death frame and frees its grid cell, so the body lies still and no
      // longer blocks the cell.
      c.frame = static_cast<uint8_t>(c.frame_count - 1);
      c.orders = 0;
      c.kind |= DEAD;
      vacate_cell({c.row, c.col}, character_number(i));
      update_character_sprite(i);
    } else if (is_alive(c)) {
      stand_down(i);
    }
  }
}

}  // namespace

void check_village_surrender(int32_t village) {
  VillageRecord& v = villages[village];
  GroupRecord& g = groups[v.group];
  // The surrendered mark keeps this from running a second time.
  if (g.mode != GROUP_ATTACKING || (v.flags & VILLAGE_SURRENDERED)) return;
  if (!overwhelms(party_strength(), defenders_strength(v.group))) return;
  g.mode = GROUP_CALM;
  end_the_fight(v.group);
  // Adds the surrendered mark, then keeps only the bits in kPrinceVillageFlags.
  v.flags = static_cast<uint8_t>((v.flags | VILLAGE_SURRENDERED) & kPrinceVillageFlags);
  v.week_clock = 0;
  v.treasury = 0;
  village_requests |= VILLAGE_REQUEST_SURRENDER;
  return_state = kBackToTheGame;
  // Named by map number: map 7 plays "DEFEAT7.FLM".
  const std::string clip = "DEFEAT" + std::to_string(current_map) + ".FLM";
  play_video_clip(clip.c_str());
  const CharacterRange party = party_members();
  for (int32_t i = party.first; i < party.end; ++i)
    if (is_alive(characters[i])) stand_down(i);
}

}  // namespace orveld
