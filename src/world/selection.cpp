/*
 * Holds the selection list, the strip and the open panel as globals, with helpers that measure,
 * search and shrink the packed list. The state entry at the end ties reset_selection and
 * digest_state to the name "selection", so this whole group is cleared and fingerprinted together.
 */
#include "world/selection.h"

#include <algorithm>

#include "common/state_registry.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

// Every entry is kNoCharacter, so the list is empty from its first entry.
constexpr std::array<int32_t, kSelectionSize> kEmptySelection = [] {
  std::array<int32_t, kSelectionSize> empty{};
  empty.fill(kNoCharacter);
  return empty;
}();

}  // namespace

std::array<int32_t, kSelectionSize> selection = kEmptySelection;
int32_t open_panel = PANEL_NONE;
int32_t selected_character = 0;
int32_t strip_character = 0;
int32_t remembered_strip_character = 0;
int32_t strip_scroll = 0;

namespace {

bool is_character_index(int32_t character) { return character >= 0 && character < kCharacterCount; }

}  // namespace

int32_t selection_length() {
  int32_t length = 0;
  while (length < kSelectionSize && is_character_index(selection[length])) ++length;
  return length;
}

int32_t is_character_selected(int32_t character) {
  return std::find(selection.begin(), selection.end(), character) != selection.end() ? 1 : 0;
}

void deselect_character(int32_t character) {
  // strip_character holds a number (index + 1), so index 4 matches strip number 5.
  if (character + 1 == strip_character) {
    remembered_strip_character = 0;
    strip_character = 0;
  }
  const auto end = selection.begin() + selection_length();
  const auto found = std::find(selection.begin(), end, character);
  if (found == end) return;
  // Shifts the whole tail, empty entries included, down one place; the last entry is then a
  // leftover copy and is emptied.
  std::move(found + 1, selection.end(), found);
  selection.back() = kNoCharacter;
}

void reset_selection() {
  selection = kEmptySelection;
  open_panel = PANEL_NONE;
  selected_character = 0;
  strip_character = 0;
  remembered_strip_character = 0;
  strip_scroll = 0;
}

namespace {

void digest_state(StateDigest& d) {
  d.add(selection);
  d.add_all(open_panel, selected_character);
  d.add_all(strip_character, remembered_strip_character, strip_scroll);
}

const StateEntry kState{"selection", reset_selection, digest_state};

}  // namespace

}  // namespace orveld
