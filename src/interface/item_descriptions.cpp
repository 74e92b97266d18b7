/*
 * Builds the message-bar description of an item by its class. describe_item clears the text, looks
 * up the item's kind row, and then takes one of three paths: an unidentified item gets a short
 * fixed phrase, arrows and potions go to their own describers, and weapons, armour and plain items
 * go through the common tail after the switch. Every helper appends to the same AssembledText and
 * returns it, so the calls chain. Weight, poison and bane, magic and requirement are shared pieces
 * that the describers add in a fixed order.
 */
#include "interface/item_descriptions.h"

#include "common/cp866.h"
#include "common/saturate.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "interface/attribute_labels.h"
#include "interface/message_line.h"
#include "interface/number_format.h"

namespace orveld {
namespace {

// The fixed phrases, encoded to code page 866 at compile time. The ones that open with a comma
// always follow an earlier part of the same description.
constexpr auto kUnknownWeapon = u8"Неведомое оружие"_cp866;
constexpr auto kUnknownBow = u8"Неведомый лук"_cp866;
constexpr auto kUnknownItem = u8"Неведомый предмет"_cp866;
constexpr auto kQuiver = u8"Колчан стрел: "_cp866;
constexpr auto kUnknownArrows = u8" неведомые стрелы"_cp866;
constexpr auto kDamage = u8", убойная сила "_cp866;
constexpr auto kArmour = u8", броня: "_cp866;
constexpr auto kWear = u8", износ "_cp866;
constexpr auto kWeight = u8", вес "_cp866;
constexpr auto kPoison = u8", отравление: "_cp866;
constexpr auto kRequires = u8", требует: "_cp866;
constexpr auto kConcentration = u8", концентрация "_cp866;
constexpr auto kWeakConcentration = u8", недостаточная концентрация"_cp866;

bool is_unidentified(const ItemRecord& item) { return (item.flags & ITEM_UNIDENTIFIED) != 0; }

// Grams shown in kilograms.
AssembledText& append_weight(AssembledText& text, int64_t grams) {
  // The grams are scaled by 0.001 before formatting, so 1500 grams becomes 1.5.
  return text.append(cp866_view(kWeight))
      .append(format_decimal(static_cast<double>(grams) * 0.001, 4, 2));
}

AssembledText& append_requirement(AssembledText& text, int32_t code, int32_t minimum) {
  // ATTR_NONE means there is no requirement, so nothing is appended, not even the leading phrase.
  if (code == ATTR_NONE) return text;
  return text.append(cp866_view(kRequires))
      .append(attribute_abbreviation(code))
      .append(":")
      .append_decimal(minimum);
}

// The effects of the item's magic property: "=" before a value that is set,
// "+" before one added above 0 (a negative value brings its own minus).
AssembledText& append_magic(AssembledText& text, const ItemRecord& item) {
  const MagicProperty* property = find_magic_property(item.magic_property);
  if (property == nullptr) return text;
  for (const PropertyEffect& effect : property->effects) {
    if (effect.code == ATTR_NONE) continue;
    text.append(attribute_abbreviation(effect.code));
    if (effect.mode == EFFECT_SET) text.append("=");
    // A value added as 0 gets no sign, and a negative one shows only the minus from
    // append_decimal. An effect whose mode is neither set nor add prints the bare value.
    if (effect.mode == EFFECT_ADD && effect.value > 0) text.append("+");
    text.append_decimal(effect.value);
  }
  // The property's own requirement follows its effects. A property that the lookup does not find
  // adds neither.
  return append_requirement(text, property->requirement_code, property->requirement_min);
}

// Blades, axes and arrows may carry poison; any of them may carry a bane.
AssembledText& append_poison_and_bane(AssembledText& text, const ItemRecord& item) {
  const bool poisonable = item.item_class == ITEM_AXE || item.item_class == ITEM_BLADE ||
                          item.item_class == ITEM_ARROWS;
  // Poison 0 shows nothing. Other classes never show poison, whatever their poison field holds.
  if (poisonable && item.poison != 0) text.append(cp866_view(kPoison)).append_decimal(item.poison);
  if (const BaneKind* bane = find_bane_kind(item.bane)) text.append(name_text(bane->suffix));
  return text;
}

// Weapons and armour: name, combat value, wear, weight, poison and bane,
// magic, requirement.
AssembledText& describe_equipment(AssembledText& text, const ItemRecord& item,
                                  const EquipmentKind& kind) {
  // Classes up to ITEM_BLADE are read as weapons and show damage; the rest show armour.
  const bool weapon = item.item_class <= ITEM_BLADE;
  text.append(name_text(kind.name))
      .append(weapon ? cp866_view(kDamage) : cp866_view(kArmour))
      .append_decimal(kind.value);
  // A worn-out item that still lasts a little shows 1, never 0.
  const int32_t wear = truncate_to_int(item.wear);
  text.append(cp866_view(kWear)).append_decimal(wear == 0 ? 1 : wear).append("/");
  // The current and maximum wear are both truncated, so wear 12.9 of 40.0 reads "12/40" just
  // before the weight.
  append_weight(text.append_decimal(truncate_to_int(item.wear_max)), kind.weight);
  append_poison_and_bane(text, item);
  append_magic(text, item);
  return append_requirement(text, kind.requirement_code, kind.requirement_min);
}

AssembledText& append_quiver(AssembledText& text, const ItemRecord& item) {
  return text.append(cp866_view(kQuiver)).append_decimal(item.count);
}

// The kind's name begins with the " шт. " that follows the count.
AssembledText& describe_arrows(AssembledText& text, const ItemRecord& item,
                               const EquipmentKind& kind) {
  append_quiver(text, item)
      .append(name_text(kind.name))
      .append(cp866_view(kDamage))
      .append_decimal(kind.value);
  // Total weight is the per-arrow weight times the count, widened to 64 bits before the multiply.
  // For example, 20 arrows of 30 grams give 600 grams.
  append_weight(text, static_cast<int64_t>(item.count) * kind.weight);
  return append_poison_and_bane(text, item);
}

// Potions priced by potency show it; some want a stronger brew to work.
AssembledText& describe_potion(AssembledText& text, const ItemRecord& item,
                               const PlainItemKind& kind) {
  text.append(name_text(kind.name));
  // A negative price marks the kinds whose price follows potency, and only those kinds show it.
  if (kind.price < 0)
    text.append(cp866_view(kConcentration)).append(format_decimal(item.potency, 5, 2));
  // Oil and living water below potency 10, and the wisdom elixir below 6, add the weak phrase,
  // whether or not the potency itself was shown.
  const bool weak =
      ((item.kind == POTION_OIL || item.kind == POTION_LIVING_WATER) && item.potency < 10.0f) ||
      (item.kind == POTION_WISDOM_ELIXIR && item.potency < 6.0f);
  if (weak) text.append(cp866_view(kWeakConcentration));
  return append_weight(text, kind.weight);
}

}  // namespace

AssembledText& describe_item(AssembledText& text, const ItemRecord& item) {
  text.clear();
  const KindRow row = find_kind_row(item);
  // Axes, blades, bows and the classes up to ITEM_ARROWS that reach the default break out of the
  // switch once identified. They are then described after it from their kind row.
  switch (item.item_class) {
    case ITEM_AXE:
    case ITEM_BLADE:
      if (is_unidentified(item)) return text.append(cp866_view(kUnknownWeapon));
      break;
    case ITEM_BOW:
      if (is_unidentified(item)) return text.append(cp866_view(kUnknownBow));
      break;
    case ITEM_ARROWS:
      if (is_unidentified(item))
        return append_quiver(text, item).append(cp866_view(kUnknownArrows));
      return row.equipment != nullptr ? describe_arrows(text, item, *row.equipment) : text;
    case ITEM_ALCHEMY:
      return row.plain != nullptr ? describe_potion(text, item, *row.plain) : text;
    case ITEM_CLASS_10:
      return text;
    default:
      // Any class past ITEM_ARROWS that is not named above has no description.
      if (item.item_class > ITEM_ARROWS) return text;
      if (is_unidentified(item)) return text.append(cp866_view(kUnknownItem));
  }
  // An equipment row comes before a plain row. A plain item shows its name and weight, and special
  // items stop there without magic.
  if (row.equipment != nullptr) return describe_equipment(text, item, *row.equipment);
  if (row.plain == nullptr) return text;
  append_weight(text.append(name_text(row.plain->name)), row.plain->weight);
  return item.item_class == ITEM_SPECIAL ? text : append_magic(text, item);
}

// The item number goes through checked_item_number before indexing items, and the text is built in
// a local buffer passed to the message bar.
void draw_item_description(uint16_t item) {
  AssembledText text;
  describe_item(text, items[checked_item_number(item)]);
  draw_description(text.c_str());
}

}  // namespace orveld
