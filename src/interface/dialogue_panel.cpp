// The dialogue: the person's lines in the upper frame, the player's answers
// in the lower one, the answer under the cursor in the highlight font. Each
// entry's box is kept for the hit test.

#include <algorithm>
#include <array>

#include "dialogue/dialogue_state.h"
#include "dialogue/text_assembly.h"
#include "graphics/fonts.h"
#include "graphics/interface_images.h"
#include "interface/hit_test.h"
#include "interface/panel_painters.h"
#include "interface/side_panel.h"
#include "interface/word_wrap.h"

namespace orveld {
namespace {

constexpr int32_t kNoHighlight = -1;
/// Each box reaches this far below its last line, into the next entry's.
constexpr int32_t kBoxOverhang = 6;

/// Draws the entries from `first` down and notes their boxes; `highlight`
/// is the entry drawn in the highlight font.
void draw_entries(std::array<DialogueLineEntry, kDialogueEntryCapacity>& entries, int32_t count, Point first,
                  int32_t wrap_width, int32_t highlight) {
  int32_t y = first.y;
  std::array<char, 1024> text;
  for (int32_t i = 0; i < std::clamp(count, 0, kDialogueEntryCapacity); ++i) {
    DialogueLineEntry& entry = entries[static_cast<size_t>(i)];
    assemble_text_from_words(text, entry.text_number);
    entry.x0 = first.x;
    entry.x1 = first.x + wrap_width;
    entry.y0 = y;
    draw_wrapped_text(text.data(), i == highlight ? font_small_highlight : font_small, first.x, y, wrap_width);
    entry.y1 = y + kBoxOverhang;
  }
}

}  // namespace

void draw_dialogue_panel() {
  open_panel = PANEL_DIALOGUE;
  const int32_t hover = hit_test_interface();
  const int32_t highlight = hotspot_zone(hover) == HOT_ANSWER ? hotspot_index(hover) : kNoHighlight;
  const DialoguePanelLayout& layout = dialogue_panel_layouts[side_panel_layout()];
  draw_play_area_backdrop();
  queue_panel_picture(IMAGE_DIALOGUE_FRAME_B, layout.frame_b);
  queue_panel_picture(IMAGE_DIALOGUE_FRAME_A, layout.frame_a);
  draw_entries(dialogue_lines, dialogue_line_count, layout.first_line, layout.wrap_width, kNoHighlight);
  draw_entries(dialogue_answers, dialogue_answer_count, layout.first_answer, layout.wrap_width, highlight);
}

}  // namespace orveld
