/*
 * Turns a script-function number from a dialogue condition or action into one call and returns
 * that call's result. Numbers 0 to 273 form five runs, and each run is handled by one function
 * that gets the number's place in the run plus one as a map or item argument. Numbers 274 to 366
 * index a table of argument-free function pointers, many of them template instances that fix an
 * amount, role, herb or building slot. The run boundaries are derived from the two run lengths and
 * checked at compile time against the table's first number, so lengthening a run without shrinking
 * the table fails to build.
 */
#include "dialogue/script_functions.h"

#include <array>

#include "common/random.h"
#include "dialogue/building_scripts.h"
#include "dialogue/hero_scripts.h"
#include "dialogue/money_scripts.h"
#include "dialogue/monster_scripts.h"
#include "dialogue/party_services.h"
#include "dialogue/quest_items.h"
#include "dialogue/trade_opening.h"
#include "dialogue/village_scripts.h"

namespace orveld {
namespace {

using ScriptFunction = int32_t (*)();

// Heads or tails.
int32_t script_roll_half_chance() { return random_next() % 100 < 50; }

// The numbered functions from 274 on, in number order. Building slots go
// 1, 4, 6, 3, 2, 5 wherever the buildings are asked for one by one.
constexpr int32_t kFirstNamedFunction = 274;
// Holds kScriptFunctionCount - 274 = 93 entries, one per number 274 to 366, and the entry for
// number n sits at index n - 274, so the trailing number comments must stay in step with the
// positions. A brace list shorter than 93 still compiles and leaves the last entries as null
// pointers, so adding a function means changing kScriptFunctionCount and this list together.
// Example: number 300 gives index 26, script_add_experience<20>.
constexpr std::array<ScriptFunction, kScriptFunctionCount - kFirstNamedFunction> kNamedFunctions = {
    script_make_interlocutor_group_hostile,   // 274
    open_trade,                               // 275
    script_set_hero_extra_enchantment_2,      // 276
    script_roll_half_chance,                  // 277
    script_has_party_specialist<ROLE_VOIVODE>,   // 278
    script_has_party_specialist<ROLE_HEALER>,    // 279
    script_has_party_specialist<ROLE_SMITH>,     // 280
    script_has_party_specialist<ROLE_MERCHANT>,  // 281
    script_pay_money_120,                     // 282
    script_collect_village_income,            // 283
    script_receive_village_gift,              // 284
    script_pay_money<5>,                      // 285
    script_pay_money<10>,                     // 286
    script_pay_money<20>,                     // 287
    script_pay_money<50>,                     // 288
    script_pay_money<100>,                    // 289
    script_pay_money<250>,                    // 290
    script_finish_apprenticeship,             // 291
    script_give_ring,                         // 292
    script_receive_money<5>,                  // 293
    script_receive_money<10>,                 // 294
    script_receive_money<20>,                 // 295
    script_receive_money<50>,                 // 296
    script_receive_money<100>,                // 297
    script_receive_money<250>,                // 298
    script_add_experience<10>,                // 299
    script_add_experience<20>,                // 300
    script_add_experience<50>,                // 301
    has_village_flag_10,                      // 302
    script_has_hero_extra_enchantment_2,      // 303
    script_has_village_role<ROLE_VOIVODE>,    // 304
    script_has_money<30>,                     // 305
    script_has_money<40>,                     // 306
    script_has_money<50>,                     // 307
    script_has_money<100>,                    // 308
    script_has_money<500>,                    // 309
    script_can_pay_fee,                       // 310
    script_has_village_income,                // 311
    script_is_in_village,                     // 312
    script_has_hero_herb<HERB_EARTH_NUT>,     // 313
    script_has_village_role<ROLE_HEALER>,     // 314
    script_is_building_complete<1>,           // 315
    script_is_building_complete<4>,           // 316
    script_is_building_complete<6>,           // 317
    script_has_hero_herb<HERB_WHITE_ROOT>,    // 318
    script_has_village_role<ROLE_SMITH>,      // 319
    script_is_building_complete<3>,           // 320
    script_has_village_role<ROLE_MERCHANT>,   // 321
    script_is_building_complete<2>,           // 322
    script_is_building_complete<5>,           // 323
    script_has_hero_unidentified_item,        // 324
    script_has_hero_extra_enchantment_1,      // 325
    script_has_village_builder,               // 326
    script_is_extra_building_started,         // 327
    script_can_start_any_building,            // 328
    script_has_hero_herb<HERB_POISON_STING>,  // 329
    script_is_hero_wounded,                   // 330
    script_identify_hero_items,               // 331
    script_settle_interlocutor,               // 332
    script_has_village_flag_20,               // 333
    script_heal_hero,                         // 334
    script_heal_party,                        // 335
    script_has_free_villager,                 // 336
    script_can_start_building<1>,             // 337
    script_can_start_building<4>,             // 338
    script_can_start_building<6>,             // 339
    script_can_start_building<3>,             // 340
    script_can_start_building<2>,             // 341
    script_can_start_building<5>,             // 342
    script_can_start_extra_building,          // 343
    script_set_hero_extra_enchantment_1,      // 344
    script_assign_specialist<ROLE_VOIVODE>,   // 345
    script_assign_specialist<ROLE_HEALER>,    // 346
    script_assign_specialist<ROLE_SMITH>,     // 347
    script_assign_specialist<ROLE_MERCHANT>,  // 348
    script_is_party_full,                     // 349
    script_is_interlocutor_in_party,          // 350
    script_is_interlocutor_badly_wounded,     // 351
    is_interlocutor_level_4_or_more,          // 352
    script_is_interlocutor_training,          // 353
    script_take_apprentice,                   // 354
    script_start_building<1>,                 // 355
    script_start_building<4>,                 // 356
    script_start_building<6>,                 // 357
    script_start_building<3>,                 // 358
    script_start_building<2>,                 // 359
    script_start_building<5>,                 // 360
    script_start_extra_buildings,             // 361
    script_repair_party_weapons,              // 362
    script_remove_interlocutor,               // 363
    script_clear_hero_extra_enchantment_1,    // 364
    script_reset_village_flags,               // 365
    script_has_hero_charisma_over_60,         // 366
};

// The five runs of numbers before the table: each names a map (1 to 56)
// or a special item kind (0 to 53) by its place in the run.
constexpr int32_t kRunLength = 56;
// The item runs are two shorter than the map runs, and each call receives the place in the run
// plus one, so 1 to 54.
constexpr int32_t kItemRunLength = 54;
// Each first number is the previous first plus the previous run's length, giving 0-55, 56-111,
// 112-165, 166-219 and 220-273 with no gap or overlap.
constexpr int32_t kWipedOutFirst = kRunLength;                        // 56
constexpr int32_t kTakeItemFirst = kWipedOutFirst + kRunLength;       // 112
constexpr int32_t kGiveItemFirst = kTakeItemFirst + kItemRunLength;   // 166
constexpr int32_t kFindItemFirst = kGiveItemFirst + kItemRunLength;   // 220
// Fails the build unless the last run ends exactly where the table begins: 220 + 54 = 274.
static_assert(kFindItemFirst + kItemRunLength == kFirstNamedFunction);

}  // namespace

// Checks the range once and then walks the runs in ascending order, so each test needs only an
// upper bound because the earlier tests already excluded smaller numbers.
int32_t call_script_function(int32_t number) {
  // Negative and too-large numbers return 0 without calling anything, so a bad script value never
  // indexes past the table.
  if (number < 0 || number >= kScriptFunctionCount) return 0;
  // Maps are numbered from 1, so number 0 asks about map 1 and number 55 about map 56.
  if (number < kWipedOutFirst) return script_has_monster_losses_on_map(number + 1);
  // Example: number 60 gives 60 - 56 + 1 = 5, the wiped-out test for map 5.
  if (number < kTakeItemFirst) return script_are_monsters_wiped_out_on_map(number - kWipedOutFirst + 1);
  if (number < kGiveItemFirst) return script_take_quest_item(number - kTakeItemFirst + 1);
  if (number < kFindItemFirst) return script_give_quest_item(number - kGiveItemFirst + 1);
  // Example: number 273 gives 273 - 220 + 1 = 54, the last place of the find run.
  if (number < kFirstNamedFunction) return find_hero_quest_item(number - kFindItemFirst + 1);
  // Here the number is 274 to 366, so the index is 0 to 92 and is never negative before the cast
  // to size_t.
  return kNamedFunctions[static_cast<size_t>(number - kFirstNamedFunction)]();
}

}  // namespace orveld
