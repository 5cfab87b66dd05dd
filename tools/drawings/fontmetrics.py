"""Advance widths of text in the DejaVu fonts the drawings name, read straight
from the TrueType files (tables head, hhea, hmtx, cmap format 4), so that a
drawing script can size table columns and wrap lines to the width its page
gives the picture. No kerning: widths come out a pixel or two generous.
"""
import os
import struct

FONT_DIRS = ["/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu"]
FILES = {
    (False, False): "DejaVuSans.ttf",
    (True, False): "DejaVuSans-Bold.ttf",
    (False, True): "DejaVuSansMono.ttf",
    (True, True): "DejaVuSansMono-Bold.ttf",
}


class Font:
    def __init__(self, path):
        data = open(path, "rb").read()
        num_tables = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(num_tables):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode("latin-1")] = (offset, length)
        head = tables["head"][0]
        self.units = struct.unpack(">H", data[head + 18:head + 20])[0]
        hhea = tables["hhea"][0]
        num_metrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(num_metrics)]
        self.glyph = {}
        cmap = tables["cmap"][0]
        count = struct.unpack(">H", data[cmap + 2:cmap + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
            sub = cmap + offset
            if platform == 3 and encoding == 1 and struct.unpack(">H", data[sub:sub + 2])[0] == 4:
                self._format4(data, sub)
                break

    def _format4(self, data, sub):
        segs = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
        ends = struct.unpack(">%dH" % segs, data[sub + 14:sub + 14 + 2 * segs])
        base = sub + 16 + 2 * segs
        starts = struct.unpack(">%dH" % segs, data[base:base + 2 * segs])
        deltas = struct.unpack(">%dh" % segs, data[base + 2 * segs:base + 4 * segs])
        range_base = base + 4 * segs
        offsets = struct.unpack(">%dH" % segs, data[range_base:range_base + 2 * segs])
        for s in range(segs):
            for c in range(starts[s], ends[s] + 1):
                if c == 0xFFFF:
                    continue
                if offsets[s] == 0:
                    g = (c + deltas[s]) & 0xFFFF
                else:
                    at = range_base + 2 * s + offsets[s] + 2 * (c - starts[s])
                    g = struct.unpack(">H", data[at:at + 2])[0]
                    if g:
                        g = (g + deltas[s]) & 0xFFFF
                self.glyph[c] = g

    def width(self, text, size):
        total = 0
        for ch in text:
            g = self.glyph.get(ord(ch), 0)
            total += self.advances[min(g, len(self.advances) - 1)]
        return total * size / self.units


_cache = {}


def text_width(text, size, bold=False, mono=False):
    key = (bold, mono)
    if key not in _cache:
        name = FILES[key]
        for d in FONT_DIRS:
            if os.path.exists(os.path.join(d, name)):
                _cache[key] = Font(os.path.join(d, name))
                break
        else:
            raise SystemExit("fontmetrics: %s not found" % name)
    return _cache[key].width(text, size)


def wrap(text, size, room, bold=False):
    """Splits text at blanks into lines no wider than room pixels."""
    lines, line = [], ""
    for word in text.split(" "):
        trial = word if not line else line + " " + word
        if line and text_width(trial, size, bold) > room:
            lines.append(line)
            line = word
        else:
            line = trial
    if line:
        lines.append(line)
    return lines
