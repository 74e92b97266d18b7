// The stock of a village's shops at a map load: jars for the healer, and for
// the merchant now and then jewellery, special items and foreign weapons
// and armour where his shelves are empty, and a fixed assortment that is
// made anew at every visit.
//
// Where a kind is built from several draws they are made left to right as
// the kind reads (tier, column, then the blade-or-axe draw), and a slot
// draws its chance only when it is empty.

#include "economy/village_shops.h"

#include <cstdint>
#include <iterator>

#include "common/random.h"
#include "economy/economy_tables.h"
#include "economy/item_kinds.h"
#include "economy/items.h"
#include "economy/new_items.h"
#include "economy/village_people.h"
#include "world/world_tables.h"

namespace orveld {

namespace {

constexpr int32_t kHealerJarSlots[] = {3, 17};
constexpr int32_t kCultures = 3;
constexpr int32_t kSpecialKinds = 10;  // the special items a merchant may have
constexpr int32_t kFirstAssortmentSlot = 14;

enum class Piece { NECKLACE, BRACELET, RING, BLADE_OR_AXE, BOW, BODY_ARMOUR, SHIELD, HELMET };
constexpr Piece kArmourPieces[] = {Piece::BODY_ARMOUR, Piece::SHIELD, Piece::HELMET};

// Where the column of a piece comes from, besides a fixed column.
constexpr int32_t kRandomColumn = -1;
constexpr int32_t kForeignColumn = -2;

// An assortment piece that carries no property.
constexpr int32_t kNoProperty = -1;

// The stocking in progress: the village, its culture and the hero's level.
struct Stocking {
  VillageRecord& v;
  int32_t culture;
  int32_t level;
};

// Tiers and properties open up with the hero's level.
int32_t hero_level() { return hero >= 0 && hero < kCharacterCount ? characters[hero].level : 0; }

bool is_empty(uint16_t slot) { return checked_item_number(slot) == 0; }

int32_t draw_column(const Stocking& st, int32_t source) {
  if (source == kRandomColumn) return random_next() % kCultures;
  if (source == kForeignColumn) return pick_foreign_culture(st.culture);
  return source;
}

void make_jewel(ItemRecord& item, Piece piece, const Stocking& st) {
  const int32_t tier = draw_jewel_tier(st.level);
  switch (piece) {
    case Piece::RING:
      item.item_class = ITEM_RING;
      item.kind = static_cast<uint8_t>(kRingRow + tier);
      break;
    case Piece::BRACELET:
      item.item_class = ITEM_BRACELET;
      item.kind = static_cast<uint8_t>(kBraceletRow + tier);
      break;
    default:
      item.item_class = ITEM_NECKLACE;
      item.kind = static_cast<uint8_t>(tier);
      break;
  }
}

// A weapon or piece of armour of a column given or drawn, new: its wear and
// the wear a repair restores are both its row's quality, for the armour of
// the shelves as for everything else.
void make_equipment(ItemRecord& item, Piece piece, int32_t column_source, const Stocking& st) {
  const bool small_tiers = piece == Piece::SHIELD || piece == Piece::HELMET;
  const int32_t tier = draw_tier(st.level, small_tiers ? 4 : 5);
  const int32_t column = draw_column(st, column_source);
  int32_t kind = 0;
  uint8_t item_class = ITEM_HELMET;
  switch (piece) {
    case Piece::BLADE_OR_AXE:
      kind = tier + kWeaponColumnRows * column + kAxeRow * (random_next() % 2);
      item_class = weapon_class(kind);
      break;
    case Piece::BOW:
      kind = tier + kBowRow + kWeaponColumnRows * column;
      item_class = ITEM_BOW;
      break;
    case Piece::BODY_ARMOUR:
      kind = tier + kArmourColumnRows * column + kBodyArmourRow;
      item_class = ITEM_BODY_ARMOUR;
      break;
    case Piece::SHIELD:
      kind = tier + kArmourColumnRows * column + kShieldRow;
      item_class = ITEM_SHIELD;
      break;
    default:
      kind = tier + kArmourColumnRows * column + kHelmetRow;
      break;
  }
  item.kind = static_cast<uint8_t>(kind);
  item.item_class = item_class;
  set_new_wear(item);
}

// Strength, agility, endurance or armour (from `first_group` on), of the
// first two columns or, from level 8, of columns 0, 1, 3 and 4.
int8_t draw_shop_property(const Stocking& st, int32_t first_group) {
  const int32_t group = random_next() % 4 + first_group;
  const int32_t stronger = draw_tier(st.level, 8);
  return static_cast<int8_t>(group * 10 + 3 * stronger + random_next() % 2);
}

bool stock_healer_jars(const Stocking& st) {
  int32_t jars = random_next() % 3 + 1;
  for (const int32_t s : kHealerJarSlots) {
    if (jars <= 0) break;
    if (!is_empty(st.v.healer_slots[s])) continue;
    // A null item means the item table is full, which ends the whole stocking.
    ItemRecord* jar = allocate_item();
    if (jar == nullptr) return false;
    st.v.healer_slots[s] = item_number(*jar);
    jar->item_class = ITEM_ALCHEMY;
    jar->kind = POTION_EMPTY_JAR;
    --jars;
  }
  return true;
}

// Merchant slots first..last, each when empty and the chance (of 100) is
// beaten, get a piece that `make` shapes.
template <typename Make>
bool stock_by_chance(const Stocking& st, int32_t first, int32_t last, int32_t chance, Make make) {
  for (int32_t s = first; s <= last; ++s) {
    if (!is_empty(st.v.merchant_stock[s]) || random_next() % 100 <= chance) continue;
    ItemRecord* item = allocate_item();
    if (item == nullptr) return false;
    st.v.merchant_stock[s] = item_number(*item);
    make(*item);
  }
  return true;
}

bool stock_shelves(const Stocking& st) {
  return stock_by_chance(st, 0, 2, 70,
                         [&](ItemRecord& item) {
                           const int32_t l = random_next() % 30;
                           make_jewel(item, l < 10 ? Piece::RING : l < 20 ? Piece::BRACELET : Piece::NECKLACE, st);
                           item.magic_property = draw_shop_property(st, 1);
                         }) &&
         stock_by_chance(st, 3, 4, 50,
                         [](ItemRecord& item) {
                           item.item_class = ITEM_SPECIAL;
                           item.kind = static_cast<uint8_t>(random_next() % kSpecialKinds);
                         }) &&
         stock_by_chance(st, 5, 7, 30,
                         [&](ItemRecord& item) {
                           make_equipment(item, Piece::BLADE_OR_AXE, kForeignColumn, st);
                           if (random_next() % 101 < 10) item.magic_property = draw_loot_property(st.level);
                         }) &&
         stock_by_chance(st, 8, 13, 50, [&](ItemRecord& item) {
           make_equipment(item, kArmourPieces[random_next() % 3], kForeignColumn, st);
           if (random_next() % 100 < 7) item.magic_property = draw_loot_property(st.level);
         });
}

// The fixed assortment of slots 14 to 31: column A and B are those of the two
// other cultures.
constexpr int32_t kColumnA = 0, kColumnB = 1;
struct AssortmentRow {
  Piece piece;
  int32_t column;  // kColumnA, kColumnB or kRandomColumn; jewels have none
  int32_t first_property_group;
};
constexpr AssortmentRow kAssortment[] = {
    {Piece::BRACELET, 0, 1},
    {Piece::NECKLACE, 0, 1},
    {Piece::RING, 0, 1},
    {Piece::BLADE_OR_AXE, kColumnA, kNoProperty},
    {Piece::BLADE_OR_AXE, kColumnB, kNoProperty},
    {Piece::BOW, kColumnA, kNoProperty},
    {Piece::BOW, kColumnB, kNoProperty},
    {Piece::BODY_ARMOUR, kColumnA, kNoProperty},
    {Piece::SHIELD, kColumnA, kNoProperty},
    {Piece::HELMET, kColumnA, kNoProperty},
    {Piece::BODY_ARMOUR, kColumnB, kNoProperty},
    {Piece::SHIELD, kColumnB, kNoProperty},
    {Piece::HELMET, kColumnB, kNoProperty},
    {Piece::BLADE_OR_AXE, kRandomColumn, 0},
    {Piece::BOW, kRandomColumn, 0},
    {Piece::BODY_ARMOUR, kRandomColumn, 1},
    {Piece::SHIELD, kRandomColumn, 1},
    {Piece::HELMET, kRandomColumn, 1},
};
static_assert(kFirstAssortmentSlot + std::size(kAssortment) == kMerchantStock);

bool stock_assortment(const Stocking& st) {
  for (int32_t s = kFirstAssortmentSlot; s < kMerchantStock; ++s) {
    const uint16_t old = checked_item_number(st.v.merchant_stock[s]);
    if (old != 0) free_item(items[old]);
    st.v.merchant_stock[s] = 0;
  }
  const int32_t columns[] = {get_culture_column(st.culture), get_culture_column(st.culture + 1)};
  for (int32_t s = kFirstAssortmentSlot; s < kMerchantStock; ++s) {
    const AssortmentRow& row = kAssortment[s - kFirstAssortmentSlot];
    ItemRecord* item = allocate_item();
    if (item == nullptr) return false;
    st.v.merchant_stock[s] = item_number(*item);
    if (row.piece <= Piece::RING) {
      make_jewel(*item, row.piece, st);
    } else {
      make_equipment(*item, row.piece, row.column == kRandomColumn ? kRandomColumn : columns[row.column], st);
    }
    if (row.first_property_group != kNoProperty)
      item->magic_property = draw_shop_property(st, row.first_property_group);
  }
  return true;
}

}  // namespace

void stock_village_shops(int32_t village) {
  VillageRecord* v = find_village_record(village);
  if (v == nullptr) return;
  const Stocking st{*v, village_culture(*v), hero_level()};
  if (stock_healer_jars(st) && stock_shelves(st)) stock_assortment(st);
}

}  // namespace orveld
