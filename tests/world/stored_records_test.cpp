// Every stored record moves field by field between its packed struct and its
// byte image. Because the struct's offsets are asserted against the stored
// layout, the struct's own memory is the reference image: reading must give
// exactly those bytes, and writing must give them back.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/byte_io.h"
#include "dialogue/dialogue_records.h"
#include "economy/ground_pile_record.h"
#include "economy/item_record.h"
#include "economy/village_record.h"
#include "world/character_record.h"
#include "world/decoration_record.h"
#include "world/exit_zone_record.h"
#include "world/group_record.h"
#include "world/map_object_record.h"
#include "world/missile_record.h"
#include "world/object_type.h"

namespace orveld {
namespace {

template <typename R>
class StoredRecord : public ::testing::Test {};

using RecordTypes =
    ::testing::Types<CharacterRecord, GroupRecord, MapObjectRecord, ObjectType, DecorationRecord,
                     ExitZoneRecord, MissileRecord, ItemRecord, GroundPileRecord, VillageRecord, DialogueRecord,
                     QuestFlag>;
TYPED_TEST_SUITE(StoredRecord, RecordTypes);

TYPED_TEST(StoredRecord, ReadsAndWritesItsExactByteImage) {
  // Distinct bytes everywhere, so a field read from the wrong offset or with
  // the wrong width shows.
  std::vector<uint8_t> image(sizeof(TypeParam));
  for (size_t i = 0; i < image.size(); ++i) image[i] = static_cast<uint8_t>(i * 7 + 3);

  TypeParam record{};
  ByteReader in(image);
  read_record(in, record);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.remaining(), 0u) << "the reader must consume exactly the stored size";
  EXPECT_EQ(std::memcmp(&record, image.data(), image.size()), 0);

  std::vector<uint8_t> written;
  ByteWriter out(written);
  write_record(out, record);
  EXPECT_EQ(written, image);
}

}  // namespace
}  // namespace orveld
