#pragma once
// The choices of the hero-creation screen, each applied to the hero record:
// the default hero, the people, the class, the fighting style and the second
// skill.

#include <cstdint>

#include "world/character_record.h"

namespace orveld {

/// The hero every creation starts from: people of the first button,
/// warrior, melee style, lore, at level 10 for the attribute caps.
void set_default_hero(CharacterRecord& hero);
/// The items 1 to 11 the screen shows the hero wearing (class and kind
/// only; the world file replaces them).
void write_preview_items();

/// People button 0..2: name, body set, palette, weapon and preview equipment.
void choose_people(CharacterRecord& hero, int32_t people_button);
/// Class button 0..3 (merchant, hunter, chief, warrior): resets the
/// experience and the four attributes to the class's values.
void choose_class(CharacterRecord& hero, int32_t class_button);
/// Fighting style: melee, else bow.
void choose_fighting_style(CharacterRecord& hero, bool melee);
/// Second skill button 0..2: lore, trade, healing.
void choose_second_skill(CharacterRecord& hero, int32_t skill_button);

}  // namespace orveld
