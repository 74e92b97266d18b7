#pragma once
// Rectangle lists of the interface: the rows and buttons of the trade screen
// and the journal's page buttons (the menu screens keep lists of their own).

#include <cstddef>
#include <cstdint>

namespace orveld {

/// A rectangle in one display layout; all bounds inclusive.
struct LayoutRect {
  int32_t x0, y0, x1, y1;
};

/// One rectangle per display layout (0 = 640 x 480, 1 = 800 x 600). A list
/// ends with an entry whose x0 is -1 (the end entry holds -1 everywhere).
struct ButtonRect {
  LayoutRect layout[2];
};
static_assert(sizeof(ButtonRect) == 32);
static_assert(offsetof(ButtonRect, layout[1].x0) == 16);

inline constexpr ButtonRect button_list_end{{{-1, -1, -1, -1}, {-1, -1, -1, -1}}};

/// The four rows of the trade screen: 0 hero's goods, 1 hero's offer,
/// 2 trader's goods, 3 trader's offer.
extern const ButtonRect trade_row_rects[5];
/// The trade buttons: 0 ends the exchange (code 200), 1 makes it (code 201).
extern const ButtonRect trade_button_rects[3];
/// The journal's page buttons: 0 previous page, 1 next page.
extern const ButtonRect journal_page_rects[3];

/// The number of the first entry whose rectangle in `layout` contains (x, y),
/// bounds included, or -1.
int find_button_at(int32_t x, int32_t y, const ButtonRect* list, int layout);

}  // namespace orveld
