"""Reader for X11 PCF bitmap fonts (the compiled form of BDF), enough for glyph bitmaps.

Only the tables that give the pictures are read: metrics, bitmaps, encodings and accelerators.
"""
import gzip
import struct

PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8

PCF_BYTE_MSB_FIRST = 1 << 2
PCF_BIT_MSB_FIRST = 1 << 3
PCF_COMPRESSED_METRICS = 0x100


class Glyph:
    """One glyph: its ink bitmap (rows of 0/1) and where it sits against the baseline."""

    def __init__(self, left, ascent, rows):
        self.left = left        # x of the bitmap's first column from the pen position
        self.ascent = ascent    # rows of the bitmap above the baseline
        self.rows = rows        # list of lists of 0/1, top row first


class PcfFont:
    def __init__(self, path):
        opener = gzip.open if path.endswith(".gz") else open
        with opener(path, "rb") as f:
            self.data = f.read()
        if self.data[:4] != b"\x01fcp":
            raise ValueError(f"{path}: not a PCF font")
        (count,) = struct.unpack_from("<i", self.data, 4)
        self.tables = {}
        for i in range(count):
            kind, fmt, size, offset = struct.unpack_from("<iiii", self.data, 8 + 16 * i)
            self.tables[kind] = (fmt, offset)
        self._read_metrics()
        self._read_bitmaps()
        self._read_encodings()
        self._read_accelerators()

    def _table(self, kind):
        _, offset = self.tables[kind]
        (fmt,) = struct.unpack_from("<i", self.data, offset)
        order = ">" if fmt & PCF_BYTE_MSB_FIRST else "<"
        return fmt, order, offset + 4

    def _read_metrics(self):
        fmt, order, pos = self._table(PCF_METRICS)
        self.metrics = []
        if fmt & PCF_COMPRESSED_METRICS:
            (count,) = struct.unpack_from(order + "h", self.data, pos)
            pos += 2
            for i in range(count):
                lsb, rsb, width, asc, desc = (b - 0x80 for b in self.data[pos + 5 * i: pos + 5 * i + 5])
                self.metrics.append((lsb, rsb, width, asc, desc))
        else:
            (count,) = struct.unpack_from(order + "i", self.data, pos)
            pos += 4
            for i in range(count):
                lsb, rsb, width, asc, desc, _ = struct.unpack_from(order + "hhhhhH", self.data, pos + 12 * i)
                self.metrics.append((lsb, rsb, width, asc, desc))

    def _read_bitmaps(self):
        fmt, order, pos = self._table(PCF_BITMAPS)
        (count,) = struct.unpack_from(order + "i", self.data, pos)
        offsets = struct.unpack_from(order + "%di" % count, self.data, pos + 4)
        data_start = pos + 4 + 4 * count + 16
        pad = 1 << (fmt & 3)
        msb_bits = bool(fmt & PCF_BIT_MSB_FIRST)
        if bool(fmt & PCF_BYTE_MSB_FIRST) != msb_bits and ((fmt >> 4) & 3) != 0:
            raise ValueError("PCF scan units with mixed byte and bit order are not supported")
        self.glyphs = []
        for index in range(count):
            lsb, rsb, _, asc, desc = self.metrics[index]
            width, height = rsb - lsb, asc + desc
            stride = (width + 8 * pad - 1) // (8 * pad) * pad
            base = data_start + offsets[index]
            rows = []
            for y in range(height):
                row = []
                for x in range(width):
                    byte = self.data[base + y * stride + x // 8]
                    bit = 7 - x % 8 if msb_bits else x % 8
                    row.append((byte >> bit) & 1)
                rows.append(row)
            self.glyphs.append(Glyph(lsb, asc, rows))

    def _read_encodings(self):
        fmt, order, pos = self._table(PCF_BDF_ENCODINGS)
        min2, max2, min1, max1, _ = struct.unpack_from(order + "hhhhh", self.data, pos)
        span = max2 - min2 + 1
        count = span * (max1 - min1 + 1)
        indices = struct.unpack_from(order + "%dH" % count, self.data, pos + 10)
        self.index_of = {}
        for i, glyph in enumerate(indices):
            if glyph != 0xFFFF:
                self.index_of[(min1 + i // span) * 256 + min2 + i % span] = glyph

    def _read_accelerators(self):
        kind = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in self.tables else PCF_ACCELERATORS
        _, order, pos = self._table(kind)
        self.ascent, self.descent = struct.unpack_from(order + "ii", self.data, pos + 8)

    def glyph(self, codepoint):
        """The glyph of a Unicode code point, or None."""
        index = self.index_of.get(codepoint)
        return None if index is None else self.glyphs[index]
