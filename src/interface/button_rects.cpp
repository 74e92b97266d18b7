/*
 * Holds the trade and journal rectangle lists and a hit test that walks one list, in one layout,
 * until that list's end entry.
 */
#include "interface/button_rects.h"

namespace orveld {

const ButtonRect trade_row_rects[5] = {
    {{{230, 350, 635, 410}, {288, 438, 794, 513}}},
    {{{230, 275, 635, 335}, {288, 344, 794, 419}}},
    {{{230, 40, 635, 100}, {288, 50, 794, 125}}},
    {{{230, 120, 635, 180}, {288, 150, 794, 225}}},
    button_list_end,
};

const ButtonRect trade_button_rects[3] = {
    {{{457, 215, 550, 255}, {537, 260, 630, 300}}},
    {{{347, 215, 440, 255}, {427, 260, 520, 300}}},
    button_list_end,
};

const ButtonRect journal_page_rects[3] = {
    {{{610, 16, 630, 34}, {763, 19, 788, 36}}},
    {{{610, 345, 630, 358}, {763, 433, 788, 449}}},
    button_list_end,
};

int find_button_at(int32_t x, int32_t y, const ButtonRect* list, int layout) {
  // The walk stops only at the -1 sentinel of the chosen layout, so every list must end with
  // button_list_end.
  for (int i = 0; list[i].layout[layout].x0 != -1; ++i) {
    const LayoutRect& r = list[i].layout[layout];
    // Where rectangles overlap, the earlier entry wins.
    if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) return i;
  }
  return -1;
}

}  // namespace orveld
