#pragma once
// Moving character records between and within groups. A group owns the
// consecutive records from its first member up to its capacity; the records
// past its members are stale copies. When a record moves, every character
// index and number held elsewhere follows it: the cell grid, targets, the
// selection and the strip, the interlocutor, the hand's owner, missiles'
// shooters, village role holders, the decision turn and the pending redraw
// requests. (The hovered character is the last frame's and is found again
// at the next one; the view follows the hero, who never moves.)

#include <cstdint>

namespace orveld {

/// Copies a character's record after the last member of `group`, which
/// takes the copy in: the copy's index, or kNoCharacter when the group has
/// no free record (at its capacity, or at the end of the table). On the
/// current map the cell the character stands on names the copy instead,
/// and the arrows it has in flight are the copy's.
int32_t append_character_copy(int32_t character, int32_t group);

/// Takes a member out of `group` for good: its cell no longer names it, the
/// group's later members move down one record (their cells name their new
/// numbers) and the member count falls by one. References to the removed
/// record are cleared (a selection entry closes up, a held item's owner
/// becomes the hero, an arrow it shot is dropped); references to the moved
/// ones follow them. A character that is not a member of the group is left
/// alone. The items it carries are the caller's.
void remove_character_record(int32_t group, int32_t character);

}  // namespace orveld
