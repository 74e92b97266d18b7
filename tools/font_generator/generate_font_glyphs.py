#!/usr/bin/env python3
"""Makes the glyph pictures of the game's two font families from the Terminus bitmap font.

Every glyph is fitted to the advance the game gives its code (the picture is exactly that wide:
wide letters repeat the columns between their strokes, narrow ones lose a column of a bar), moved
down to the family's line metrics, and softened: pixels in the inner corner of a diagonal step
get a faint shade, so each pixel holds a coverage from 0 to 9. The fonts' colours are applied
when the game builds its fonts.

Usage: generate_font_glyphs.py [output.cpp]   (default: src/graphics/font_glyphs_data.cpp)
Needs: Python 3 and the Terminus PCF fonts (tools/install-deps.sh --font-generator).

Terminus is (c) Dimitar Toshkov Zhekov, under the SIL Open Font License 1.1 (Debian packages
xfonts-terminus and fonts-terminus).
"""
import os
import sys
import unicodedata

from pcf_font import PcfFont

FONT_DIR = "/usr/share/fonts/X11/misc"
SHADES = " 12345678#"   # coverage 0 to 9, one character per pixel
FULL = len(SHADES) - 1

# Codes with a glyph: the printable ASCII set and the Cyrillic letters of code page 866.
GLYPH_CODES = list(range(33, 127)) + list(range(128, 176)) + list(range(224, 240))

# Advances in pixels for codes 32 to 239; 0 marks a code without a glyph.
LARGE_WIDTHS = """
0 7 9 13 10 18 14 6 8 8 11 14 6 10 6 11
11 8 11 11 12 11 11 10 11 11 6 6 13 13 13 9
14 11 11 11 12 10 9 11 11 7 10 12 9 15 12 11
11 12 12 10 10 11 11 16 11 11 11 10 13 10 10 17
6 10 10 9 10 10 8 10 10 6 7 10 6 14 10 10
10 10 8 9 8 10 10 13 9 10 9 11 7 11 12 0
11 11 11 9 12 10 18 11 12 12 12 11 15 12 11 12
11 11 10 11 15 11 12 11 16 17 14 15 11 10 16 12
10 9 10 8 9 9 14 9 11 11 10 9 13 10 10 10
10 9 9 10 14 9 11 10 14 15 11 13 9 9 14 10
"""
SMALL_WIDTHS = """
0 5 7 10 7 13 10 4 5 5 8 10 4 7 4 8
8 6 8 8 8 8 8 7 8 8 4 4 10 9 10 7
10 8 8 8 8 7 7 8 8 5 7 9 7 11 8 8
8 8 9 7 7 8 8 11 8 8 8 7 9 7 7 12
4 7 7 6 7 7 5 7 7 4 5 7 4 10 7 7
7 7 5 6 5 7 7 10 7 7 7 8 5 8 9 0
8 8 8 6 8 7 13 8 9 9 9 8 11 8 8 9
8 8 7 8 11 8 9 8 12 12 10 11 8 7 12 9
7 6 7 6 6 7 10 6 8 8 7 7 10 7 7 7
7 6 6 7 10 7 8 7 10 11 7 9 6 6 10 7
"""


def width_table(text):
    """Maps each code with a glyph to its advance (rows: 32-127, 128-175, 224-239)."""
    numbers = [int(n) for n in text.split()]
    codes = list(range(32, 176)) + list(range(224, 240))
    return {code: width for code, width in zip(codes, numbers) if width}


# Each family: source font, rows to move the glyphs down, rows added to the descenders (by
# repeating the rows just below the baseline), and the largest widening of the ink (as a fraction
# of its own width) before the rest of the advance is left as blank space.
# Large: capitals end on row 16 (17 rows), descenders on row 22. Small: 13 rows and row 15.
FAMILIES = {
    "large": dict(source="ter-u22b_unicode.pcf.gz", shift=0, descender=2,
                  widths=width_table(LARGE_WIDTHS), widen=0.6),
    "small": dict(source="ter-u16n_unicode.pcf.gz", shift=1, descender=0,
                  widths=width_table(SMALL_WIDTHS), widen=0.6),
}


def ink_columns(rows):
    used = [x for x in range(len(rows[0])) if any(row[x] for row in rows)]
    return used[0], used[-1]


def widen(rows, extra):
    """Adds `extra` columns by repeating the lighter half of the interior columns, so strokes
    keep their weight and only the spaces between them grow."""
    width = len(rows[0])
    interior = list(range(1, width - 1)) or list(range(width))
    by_lightness = sorted(interior, key=lambda x: (sum(row[x] for row in rows), abs(2 * x - width + 1)))
    light = sorted(by_lightness[:max(1, (len(by_lightness) + 1) // 2)])
    # Alternate between the two halves so that a symmetric letter stays symmetric.
    halves = [[x for x in light if 2 * x < width - 1], [x for x in light if 2 * x >= width - 1]]
    halves = [sorted(half, key=lambda x: abs(2 * x - width + 1)) for half in halves if half]
    repeats = [0] * width
    for i in range(extra):
        half = halves[i % len(halves)]
        repeats[half[(i // len(halves)) % len(half)]] += 1
    return [[row[x] for x in range(width) for _ in range(1 + repeats[x])] for row in rows]


def narrow(rows, target):
    """Removes columns down to `target`, taking first the interior columns that repeat a
    neighbour (a bar's middle, never half of a stroke if it can be helped), then the lightest;
    the removals alternate between the right and the left so the letter stays balanced."""
    rows = [list(row) for row in rows]
    removal = 0
    while len(rows[0]) > target:
        width = len(rows[0])
        column = lambda x: [row[x] for row in rows]
        candidates = range(1, width - 1) if width > 2 else range(width)

        def cost(x):
            repeats = 0 < x < width - 1 and (column(x) == column(x - 1) or column(x) == column(x + 1))
            side = x if removal % 2 else width - x
            return (not repeats, sum(column(x)), side)

        x = min(candidates, key=cost)
        rows = [row[:x] + row[x + 1:] for row in rows]
        removal += 1
    return rows


def soften(rows):
    """Puts a faint shade in the inner corner of every diagonal step of the ink (a stronger one
    where two steps meet)."""
    height, width = len(rows), len(rows[0])

    def ink(x, y):
        return 0 <= x < width and 0 <= y < height and rows[y][x] >= 0.5

    result = [list(row) for row in rows]
    for y in range(height):
        for x in range(width):
            if rows[y][x] > 0:
                continue
            corners = sum(ink(x + dx, y) and ink(x, y + dy) and not ink(x + dx, y + dy)
                          for dx in (-1, 1) for dy in (-1, 1))
            if corners:
                result[y][x] = 0.35 if corners == 1 else 0.55
    return result


def is_letter_or_digit(code):
    return unicodedata.category(bytes([code]).decode("cp866"))[0] in "LN"


def fit_glyph(font, code, width, family):
    """The glyph of `code` as rows of coverage (0.0 to 1.0), exactly `width` columns wide."""
    glyph = font.glyph(ord(bytes([code]).decode("cp866")))
    rows = [[float(b) for b in row] for row in glyph.rows]
    baseline = glyph.ascent
    rows = rows[:baseline + family["descender"]] + rows[baseline:]
    x0, x1 = ink_columns(glyph.rows)
    rows = [row[x0:x1 + 1] for row in rows]
    ink_width = x1 - x0 + 1
    room = width - 1  # one blank column after the ink separates the letters
    if ink_width > room:
        rows = narrow(rows, room)
    elif 4 <= ink_width < room and is_letter_or_digit(code):  # a narrow letter keeps its stem
        rows = widen(rows, min(room - ink_width, round(ink_width * family["widen"])))
    ink_width = len(rows[0])
    left = (room - ink_width + 1) // 2
    top = font.ascent - glyph.ascent + family["shift"]
    canvas = [[0.0] * (width + 2) for _ in range(top + len(rows) + 1)]
    for y, row in enumerate(rows):
        canvas[top + y][1 + left:1 + left + ink_width] = row
    canvas = [row[1:width + 1] for row in soften(canvas)]
    while canvas and not any(canvas[-1]):
        canvas.pop()
    return canvas


def shade_rows(canvas):
    return ["".join(SHADES[min(FULL, round(c * FULL))] for c in row) for row in canvas]


def family_source(name, family):
    font = PcfFont(os.path.join(FONT_DIR, family["source"]))
    lines = [f"const GlyphShape {name}_family_glyph_shapes[font_glyph_count] = {{"]
    for code in GLYPH_CODES:
        width = family["widths"][code]
        rows = shade_rows(fit_glyph(font, code, width, family))
        lines.append(f"    {{{code}, {width}, {len(rows)},")
        lines.extend(f'     "{row}"' for row in rows)
        lines[-1] += "},"
    lines.append("};")
    return "\n".join(lines)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    output = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "src/graphics/font_glyphs_data.cpp")
    parts = [
        "// Generated by tools/font_generator/generate_font_glyphs.py from the Terminus bitmap font",
        "// (c) Dimitar Toshkov Zhekov, SIL Open Font License 1.1. Do not edit: run the generator.",
        "// One character per pixel: ' ' is empty, '1' to '8' partial coverage, '#' full ink.",
        '#include "graphics/font_glyphs.h"',
        "",
        "namespace orveld {",
        "",
    ]
    for name, family in FAMILIES.items():
        parts.append(family_source(name, family))
        parts.append("")
    parts.append("}  // namespace orveld")
    with open(output, "w", encoding="ascii") as f:
        f.write("\n".join(parts) + "\n")


if __name__ == "__main__":
    main()
