// Streaming: the user count rule, the sprite-set and sound queues, one load
// at a time, the pending users counted once their set has arrived, and sets
// whose data the pool moves.

#include "data/streaming.h"

#include <gtest/gtest.h>

#include <map>

#include "data/map_loading.h"
#include "data/objects_resource.h"
#include "data/resource_files.h"
#include "economy/building_looks.h"
#include "fixtures/animation_set_writer.h"
#include "fixtures/records.h"
#include "common/rle_sprite.h"
#include "services/game_memory.h"
#include "services/sound_clips.h"
#include "world/party.h"
#include "startup_data_fixture.h"
#include "world/animation_set.h"
#include "world/world_tables.h"

namespace orveld {
namespace {

constexpr uint8_t kCounts[] = {2, 3, 1, 4, 2, 2};
constexpr int32_t kType0 = 30;  // the sprite set of map-object type 0
// Attackable, and bits above the low byte that the game never reads but keeps.
constexpr int32_t kStoredTypeFlags = 0x10201;

class Streaming : public test::StartupDataTest {
 protected:
  void SetUp() override {
    StartupDataTest::SetUp();
    std::vector<std::vector<uint8_t>> entries;
    for (int i = 0; i < 30; ++i) {
      auto sprites = fixtures::make_creature_animation_sprites();
      if (i == 6) sprites[4] = 0xFF;  // set 6's first sprite claims a row longer than itself
      sprites.push_back(static_cast<uint8_t>(i));  // tells the sets' data apart
      entries.push_back(fixtures::write_animation_set_entry(fixtures::make_creature_animation_set(kCounts), sprites));
    }
    for (int t = 0; t < 3; ++t) {
      ObjectType type = fixtures::make_object_type(t + 1);
      type.flags = kStoredTypeFlags;
      entries.push_back(fixtures::write_object_type_entry(type, fixtures::make_object_type_sprites(t + 1)));
    }
    replace("OBJECTS.RES", fixtures::write_objects_res(entries));
    std::map<int32_t, std::vector<uint8_t>> clips = {{0, {1, 2}},
                                                     {56, {3, 4, 5, 6}},
                                                     {57, {7}},  // no samples
                                                     {256, {8, 9}}};
    replace("SOUNDS.RES", fixtures::write_sounds_res(clips));
    ASSERT_EQ(load_startup_data(), 1);
  }
  static CharacterRecord& creature(int32_t index, uint8_t set) {
    CharacterRecord& c = characters[index];
    c = fixtures::make_character({.kind = static_cast<uint8_t>(CREATURE | ('A' + set)), .people = set});
    return c;
  }
};

TEST_F(Streaming, TwoCreaturesOfAnAbsentSetQueueItOnceAndCountAfterItArrives) {
  CharacterRecord& a = creature(1, 4);
  CharacterRecord& b = creature(2, 4);
  EXPECT_EQ(count_sprite_set_user(4, &a), objects_res_directory[4].size);
  EXPECT_EQ(count_sprite_set_user(4, &b), 0);  // already waiting: no more room needed
  EXPECT_EQ(sprite_set_refs[4], SPRITE_SET_QUEUED);
  EXPECT_EQ(sprite_set_queue_count, 1);
  EXPECT_TRUE(a.flags & GRAPHICS_PENDING);
  EXPECT_TRUE(b.flags & GRAPHICS_PENDING);

  const int32_t blocks_before = pool_free_bytes;
  load_next_queued_sprite_set();
  EXPECT_EQ(sprite_set_queue_count, 0);
  EXPECT_EQ(sprite_set_refs[4], SPRITE_SET_LOADED_UNUSED);
  EXPECT_EQ(pool_free_bytes, blocks_before - objects_res_directory[4].size);
  const auto data = creature_anim_sprites[4];
  ASSERT_EQ(data.size(), static_cast<size_t>(objects_res_directory[4].size));
  EXPECT_EQ(data.back(), 4);  // the set's own sprite data, read behind its header
  EXPECT_EQ(data.data(), pool_blocks[creature_anim_sets[4].pool_block].address);

  // The first frame after the arrival counts both waiting users.
  count_arrived_creature(1);
  count_arrived_creature(2);
  count_arrived_creature(2);  // counted once only
  EXPECT_EQ(sprite_set_refs[4], 2);
  EXPECT_FALSE(a.flags & GRAPHICS_PENDING);
  EXPECT_EQ(a.draw_width, fixtures::kFixtureSpriteWidth);  // its sprite recomputed from the data
}

TEST_F(Streaming, ASetInMemoryGainsItsUsersWithoutBeingReadAgain) {
  count_sprite_set_user(7);
  load_next_queued_sprite_set();
  const int32_t free_bytes = pool_free_bytes;
  CharacterRecord& c = creature(1, 7);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(count_sprite_set_user(7, i == 0 ? &c : nullptr), 0);
  EXPECT_EQ(sprite_set_refs[7], 3);
  EXPECT_EQ(sprite_set_queue_count, 0);
  EXPECT_EQ(pool_free_bytes, free_bytes);
  EXPECT_FALSE(c.flags & GRAPHICS_PENDING);
}

TEST_F(Streaming, AnObjectTypeCarriesTheQueuedMarkUntilItsSetArrives) {
  EXPECT_EQ(object_types[2].flags, kStoredTypeFlags);
  EXPECT_EQ(count_sprite_set_user(kType0 + 2), objects_res_directory[kType0 + 2].size);
  EXPECT_EQ(object_types[2].flags, kStoredTypeFlags | OBJECT_TYPE_GRAPHICS_QUEUED);
  MapObjectRecord object{};
  object.type = 2;
  object.flags = OBJECT_GRAPHICS_PENDING | 0x01;  // copied from the type by the map load
  count_arrived_map_object(object);  // still waiting: not counted
  EXPECT_EQ(sprite_set_refs[kType0 + 2], SPRITE_SET_QUEUED);

  load_next_queued_sprite_set();
  EXPECT_EQ(object_types[2].flags, kStoredTypeFlags & 0x7F) << "the queued mark and the bits above it go";
  EXPECT_EQ(sprite_set_data(kType0 + 2).size(), fixtures::make_object_type_sprites(3).size());
  count_arrived_map_object(object);
  EXPECT_EQ(sprite_set_refs[kType0 + 2], 1);
  EXPECT_EQ(object.flags, 0x01);
}

TEST_F(Streaming, AStreamedSetsPicturesAreCheckedAsTheyArrive) {
  count_sprite_set_user(6);
  count_sprite_set_user(5);
  load_next_queued_sprite_set();
  load_next_queued_sprite_set();
  EXPECT_EQ(load_u16(creature_anim_sprites[6].data()), 0);  // blanked: never drawn
  EXPECT_EQ(load_u16(creature_anim_sprites[5].data()), fixtures::kFixtureSpriteWidth);
}

TEST_F(Streaming, SetsArriveInQueueOrderOnePerCall) {
  for (int32_t set : {9, kType0, 3}) count_sprite_set_user(set);
  load_next_queued_sprite_set();
  EXPECT_EQ(sprite_set_refs[9], 0);
  EXPECT_EQ(sprite_set_refs[kType0], SPRITE_SET_QUEUED);
  EXPECT_EQ(sprite_set_queue[0], kType0);
  EXPECT_EQ(sprite_set_queue[1], 3);
  load_next_queued_sprite_set();
  load_next_queued_sprite_set();
  EXPECT_EQ(sprite_set_refs[3], 0);
  EXPECT_EQ(sprite_set_queue_count, 0);
}

TEST_F(Streaming, ASetWhoseEntryWasNotPreparedIsNeverQueued) {
  CharacterRecord& c = creature(1, 0);
  objects_res_prepared[5] = false;
  EXPECT_EQ(count_sprite_set_user(5, &c), 0);
  EXPECT_EQ(sprite_set_refs[5], SPRITE_SET_ABSENT);
  EXPECT_EQ(sprite_set_queue_count, 0);
  EXPECT_TRUE(c.flags & GRAPHICS_PENDING);  // never drawn, as its data never comes
  EXPECT_EQ(count_sprite_set_user(kType0 + 100), 0);  // past the directory's end
  EXPECT_EQ(count_sprite_set_user(-1), 0);
  EXPECT_EQ(count_sprite_set_user(kSpriteSetCount), 0);
}

TEST_F(Streaming, ACreatureCountedIntoALoadedSetIsCountedOnlyOnce) {
  CharacterRecord& c = creature(1, 4);
  count_sprite_set_user(4, &c);
  load_next_queued_sprite_set();
  // The map is left before the creature is drawn; on the next visit it is
  // counted at once and its old mark must not count it again.
  sprite_set_refs[4] = SPRITE_SET_LOADED_UNUSED;
  EXPECT_EQ(count_sprite_set_user(4, &c), 0);
  EXPECT_EQ(sprite_set_refs[4], 1);
  EXPECT_FALSE(c.flags & GRAPHICS_PENDING);
  count_arrived_creature(1);
  EXPECT_EQ(sprite_set_refs[4], 1);
}

TEST_F(Streaming, ASetWhoseUsersStillWaitIsNotFreedForRoom) {
  CharacterRecord& c = creature(1, 4);
  c.group = 1;
  groups[1] = {};
  groups[1].kind = 'E';
  groups[1].map = 3;
  groups[1].first_member = 1;
  groups[1].member_count = 1;
  current_map = 3;
  count_sprite_set_user(4, &c);
  count_sprite_set_user(2);
  while (sprite_set_queue_count > 0) load_next_queued_sprite_set();
  // Both sets arrived in this tick: set 4's creature waits to be counted.
  EXPECT_TRUE(sprite_set_has_pending_users(4));
  EXPECT_FALSE(sprite_set_has_pending_users(2));
  EXPECT_FALSE(make_room_for_sprite_sets(pool_free_bytes + 2 * objects_res_directory[4].size));
  EXPECT_EQ(sprite_set_refs[2], SPRITE_SET_ABSENT);
  EXPECT_EQ(sprite_set_refs[4], SPRITE_SET_LOADED_UNUSED);
}

TEST_F(Streaming, FreeingASetPointsTheSetsBehindItAtTheirNewPlace) {
  for (int32_t set : {1, 2, kType0 + 1}) {
    count_sprite_set_user(set);
    load_next_queued_sprite_set();
  }
  const std::vector<uint8_t> set2(creature_anim_sprites[2].begin(), creature_anim_sprites[2].end());
  const uint8_t* const old_place = creature_anim_sprites[2].data();
  free_sprite_set(1);
  EXPECT_EQ(sprite_set_refs[1], SPRITE_SET_ABSENT);
  EXPECT_TRUE(creature_anim_sprites[1].empty());
  EXPECT_LT(creature_anim_sprites[2].data(), old_place);
  EXPECT_TRUE(std::equal(set2.begin(), set2.end(), creature_anim_sprites[2].begin(),
                         creature_anim_sprites[2].end()));
  EXPECT_EQ(creature_anim_sets[2].data,
            static_cast<uint32_t>(creature_anim_sprites[2].data() - pool_base));
  EXPECT_EQ(sprite_set_data(kType0 + 1).data(), pool_blocks[object_types[1].pool_block].address);
}

// A building of the map changed its look from type 0, counted, to type 2:
// type 0's set loses that user, type 2's set is queued and the object waits
// for it, and is counted once it has arrived.
class BuildingLookSets : public Streaming {
 protected:
  void SetUp() override {
    Streaming::SetUp();
    count_sprite_set_user(kType0);
    load_next_queued_sprite_set();
    count_sprite_set_user(kType0);
    map_object_count = 1;
    map_objects[0] = {};
    map_objects[0].type = 2;  // as the upkeep left it
    building_look_requests[0] = 0;
  }
  int32_t need() const { return objects_res_directory[kType0 + 2].size; }
};

TEST_F(BuildingLookSets, TheOldSetLosesItsUserAndTheNewOneIsCountedOnArrival) {
  count_building_looks();
  EXPECT_EQ(sprite_set_refs[kType0], SPRITE_SET_LOADED_UNUSED);
  EXPECT_EQ(sprite_set_refs[kType0 + 2], SPRITE_SET_QUEUED);
  EXPECT_EQ(sprite_set_queue_count, 1);
  EXPECT_EQ(map_objects[0].flags, (kStoredTypeFlags | OBJECT_TYPE_GRAPHICS_QUEUED) & 0xFF);
  EXPECT_EQ(building_look_requests[0], kNoLookRequest);
  load_next_queued_sprite_set();
  count_arrived_map_object(map_objects[0]);
  EXPECT_EQ(sprite_set_refs[kType0 + 2], 1);

  // A look changed back to a set in memory gains its user at once; an
  // object that had counted no user takes none away.
  map_objects[0].type = 0;
  building_look_requests[0] = kNoBuildingLook;
  count_building_looks();
  EXPECT_EQ(sprite_set_refs[kType0], 1);
  EXPECT_EQ(sprite_set_refs[kType0 + 2], 1);
  EXPECT_EQ(map_objects[0].flags, kStoredTypeFlags & 0x7F);
}

// A change to another map asked for in the same tick: its load counts the
// sets, so the old map's building queues nothing; a change to the same map
// loads nothing, and the building's sets are counted.
TEST_F(BuildingLookSets, ALoadAskedForCountsTheSetsInstead) {
  current_map = 3;
  pending_map_change = 4;
  count_building_looks();
  EXPECT_EQ(sprite_set_queue_count, 0);
  EXPECT_EQ(sprite_set_refs[kType0 + 2], SPRITE_SET_ABSENT);
  EXPECT_EQ(building_look_requests[0], kNoLookRequest);
  EXPECT_EQ(pending_map_change, 4);

  building_look_requests[0] = 0;
  pending_map_change = 3;
  count_building_looks();
  EXPECT_EQ(sprite_set_refs[kType0], SPRITE_SET_LOADED_UNUSED);
  EXPECT_EQ(sprite_set_queue_count, 1);
}

// A pool without room for the new set frees the sets without users; when
// that is not enough the set leaves the queue, and it and its object wait
// until the next map load.
TEST_F(BuildingLookSets, ASetWithoutRoomFreesTheSetsWithoutUsers) {
  ASSERT_NE(allocate_pool_block(pool_free_bytes - (need() - objects_res_directory[kType0].size)), kNoPoolBlock);
  count_building_looks();
  EXPECT_EQ(sprite_set_refs[kType0], SPRITE_SET_ABSENT);
  EXPECT_EQ(sprite_set_queue_count, 1);
  EXPECT_GE(pool_free_bytes, need());
}

TEST_F(BuildingLookSets, ASetStillWithoutRoomLeavesTheQueue) {
  ASSERT_NE(allocate_pool_block(pool_free_bytes - (need() - objects_res_directory[kType0].size - 1)),
            kNoPoolBlock);
  count_building_looks();
  EXPECT_EQ(sprite_set_refs[kType0], SPRITE_SET_ABSENT);
  EXPECT_EQ(sprite_set_refs[kType0 + 2], SPRITE_SET_QUEUED);
  EXPECT_EQ(sprite_set_queue_count, 0);
  EXPECT_TRUE(map_objects[0].flags & OBJECT_GRAPHICS_PENDING);
}

TEST_F(Streaming, SoundsArriveBehindTheResidentClipsOnePerCall) {
  EXPECT_FALSE(queue_sound(57));  // one byte: no clip
  EXPECT_FALSE(queue_sound(300));  // no entry at all
  EXPECT_FALSE(queue_sound(1000));
  EXPECT_TRUE(queue_sound(256));
  EXPECT_TRUE(queue_sound(56));
  EXPECT_EQ(sound_area_fill, 2);  // behind resident clip 0
  load_next_queued_sound();
  EXPECT_EQ(sound_queue_count, 1);
  EXPECT_EQ(sound_data[256], 2);
  EXPECT_EQ(sound_data[56], kNoClip);
  load_next_queued_sound();
  EXPECT_EQ(sound_data[56], 4);
  EXPECT_EQ(sound_area_fill, 8);
  const auto clip = sound_clip(56);
  EXPECT_EQ(std::vector<uint8_t>(clip.begin(), clip.end()), (std::vector<uint8_t>{3, 4, 5, 6}));
}

TEST_F(Streaming, TheSoundQueueHoldsAHundred) {
  for (int i = 0; i < kSoundQueueCapacity; ++i) ASSERT_TRUE(queue_sound(56));
  EXPECT_FALSE(queue_sound(56));
  EXPECT_EQ(sound_queue_count, kSoundQueueCapacity);
}

}  // namespace
}  // namespace orveld
