#pragma once
// The stored layouts of the quest tables: dialogue records, the condition,
// action and text lists, the word pool and the quest flags.

#include <cstddef>
#include <cstdint>

#include "common/byte_io.h"

namespace orveld {

inline constexpr int kDialogueRecordCount = 8000;
inline constexpr int kDialogueRootCount = 300;
inline constexpr int kDialogueWordPoolSize = 64000;
inline constexpr int kConditionListSize = 6000;
inline constexpr int kActionListSize = 6000;
inline constexpr int kTextWordListSize = 60000;
inline constexpr int kQuestFlagCount = 300;

inline constexpr int32_t kNoText = -1;             // `text_number` of a silent record
inline constexpr uint16_t kDialogueStay = 0xFFFF;  // `next_node`: back to the stay node
inline constexpr uint16_t kDialogueEnd = 0xFFFE;   // `next_node`: end of the conversation
inline constexpr uint16_t kNoList = 0xFFFF;        // no condition (always true) / no actions
inline constexpr uint16_t kSwitchHead = 0xFFFE;    // `action_list` of a switch head
inline constexpr uint16_t kListEnd = 0xFFFF;       // ends every list
inline constexpr uint16_t kNoJournalText = 0xFFFF;

/// Bits of a condition or action list entry.
enum ListEntryBits : uint16_t {
  LIST_ENTRY_INDEX_MASK = 0x01FF,  // quest flag 0..299 or script function 0..366
  LIST_ENTRY_SCRIPT = 0x2000,      // a script function, else a quest flag
  LIST_ENTRY_AND = 0x4000,         // conditions: AND term, else OR term
  LIST_ENTRY_NEGATE = 0x8000,      // conditions: negate; actions: set the flag, else clear
};

/// `state` bit of a quest flag.
inline constexpr uint8_t QUEST_FLAG_SET = 0x80;

#pragma pack(push, 1)
struct DialogueRecord {
  int32_t text_number;  // a text list number, kNoText none
  uint16_t next_node;
  uint16_t condition_list;  // kNoList = always true
  uint16_t reserved;
  uint16_t action_list;  // kNoList none, kSwitchHead marks a switch head
  uint16_t answer_count;
  uint16_t entry_count;
};

struct QuestFlag {
  uint8_t state;  // QUEST_FLAG_SET
  uint8_t reserved;
  uint16_t journal_text;  // text number of the journal entry, kNoJournalText none
};
#pragma pack(pop)

static_assert(sizeof(DialogueRecord) == 16);
static_assert(offsetof(DialogueRecord, text_number) == 0);
static_assert(offsetof(DialogueRecord, next_node) == 4);
static_assert(offsetof(DialogueRecord, condition_list) == 6);
static_assert(offsetof(DialogueRecord, reserved) == 8);
static_assert(offsetof(DialogueRecord, action_list) == 10);
static_assert(offsetof(DialogueRecord, answer_count) == 12);
static_assert(offsetof(DialogueRecord, entry_count) == 14);
static_assert(sizeof(QuestFlag) == 4);
static_assert(offsetof(QuestFlag, state) == 0);
static_assert(offsetof(QuestFlag, reserved) == 1);
static_assert(offsetof(QuestFlag, journal_text) == 2);

void read_record(ByteReader& in, DialogueRecord& d);
void write_record(ByteWriter& out, const DialogueRecord& d);
void read_record(ByteReader& in, QuestFlag& f);
void write_record(ByteWriter& out, const QuestFlag& f);

}  // namespace orveld
