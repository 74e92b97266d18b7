// The journal: the quest flags that are set and carry a text, in flag
// order, on pages turned by `journal_scroll`.

#include <array>

#include "dialogue/quest_tables.h"
#include "dialogue/text_assembly.h"
#include "graphics/fonts.h"
#include "graphics/interface_images.h"
#include "interface/panel_painters.h"
#include "interface/panels.h"
#include "interface/side_panel.h"
#include "interface/word_wrap.h"
#include "world/view.h"

namespace orveld {
namespace {

/// Rows between two entries, over the wrapped lines' own step.
constexpr int32_t kEntryGap = 3;
/// The page ends this far above the strip's top.
constexpr int32_t kPageBottomMargin = 45;

}  // namespace

void draw_journal_panel() {
  open_panel = PANEL_JOURNAL;
  const DialoguePanelLayout& layout = dialogue_panel_layouts[side_panel_layout()];
  draw_play_area_backdrop();
  queue_panel_picture(IMAGE_DIALOGUE_FRAME_B, layout.frame_b);
  const int32_t x = layout.first_line.x;
  int32_t y = layout.first_line.y;
  std::array<char, 1024> text;
  journal_entry_count = 0;
  for (const QuestFlag& flag : quest_flags) {
    if ((flag.state & QUEST_FLAG_SET) == 0 || flag.journal_text == kNoJournalText) continue;
    // Entries before the page are counted, not drawn.
    if (++journal_entry_count <= journal_scroll) continue;
    assemble_text_from_words(text, flag.journal_text);
    draw_wrapped_text(text.data(), font_small, x, y, layout.wrap_width);
    y += kEntryGap;
    if (y >= strip_top - kPageBottomMargin) return;
  }
}

}  // namespace orveld
