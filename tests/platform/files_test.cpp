/*
 * Tests the file layer. Names are matched ignoring case, with backslashes taken as separators. A
 * write keeps an existing file's own spelling, and reads stop at the end of the file.
 */
#include "platform/files.h"

#include "test_support.h"

namespace orveld {
namespace {

class Files : public test::GameTest {};

TEST_F(Files, BackslashesAndCaseAreForgiven) {
  dir.write("orveld/Video/poster.flm", {1, 2, 3});
  std::vector<uint8_t> got;
  ASSERT_TRUE(platform::file_read_all("ORVELD\\VIDEO\\POSTER.FLM", got));
  EXPECT_EQ(got, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(platform::file_open_read("ORVELD\\VIDEO\\MISSING.FLM"), platform::kNoFile);
  // No handle stays open after a whole-file read or a failed open.
  EXPECT_EQ(platform::open_file_count(), 0);
}

TEST_F(Files, CreateWritesOverAnExistingFileOfOtherCase) {
  dir.write("orveld.cfg", {9, 9, 9, 9, 9});
  ASSERT_TRUE(platform::file_write_all("ORVELD.CFG", "\x01\x02", 2));
  EXPECT_EQ(dir.read("orveld.cfg"), (std::vector<uint8_t>{1, 2}));
  // The existing lower-case file is written over, not joined by a second file.
  EXPECT_FALSE(dir.exists("ORVELD.CFG"));
}

TEST_F(Files, SeekReadAndShortReads) {
  dir.write("A.RES", {10, 11, 12, 13});
  auto f = platform::file_open_read("a.res");
  ASSERT_NE(f, platform::kNoFile);
  EXPECT_EQ(platform::file_size(f), 4);
  ASSERT_TRUE(platform::file_seek(f, 2));
  uint8_t buf[8] = {};
  // Only two bytes lie past offset 2 of a four-byte file, so the read returns 2.
  EXPECT_EQ(platform::file_read(f, buf, 8), 2u);
  EXPECT_EQ(buf[0], 12);
  platform::file_close(f);
  platform::file_close(f);  // a second close is harmless
  EXPECT_EQ(platform::file_read(f, buf, 1), 0u);
}

}  // namespace
}  // namespace orveld
