"""Compares, byte for byte, the .xls file of the plot export of two samples
(0, 0.5) and (1, 2) with the file put together here by hand from the
published BIFF8 and compound-file layouts.

    check_worked_example.py FILE
"""
import struct
import sys


def h(text):
    return bytes.fromhex(text)


# The "Workbook" stream, record by record.
FONT = h('3100 1a00 c800 0000 ff7f 9001 0000 0000 0000 0501 4100 7200 6900 6100 6c00')
XF = h('e000 1400 0000 0000 f5ff 2000') + bytes(10) + h('c020')
STYLE = h('9302 0400 0080 00ff')
GLOBALS = (
    h('0908 1000 0006 0500 a019 cd07 c9c0 0000 0603 0000')          # BOF, globals
    + h('3d00 1200 7800 7800 1f3b 5424 3800 0000 0000 0100 5802')  # WINDOW1
    + FONT * 4 + XF * 21 + STYLE * 6
    + h('8500 0f00 ed02 0000 0000 0700') + b'SHEET 1'              # BOUNDSHEET at 749
    + h('fc00 0800 0000 0000 0000 0000')                           # SST, no strings
    + h('0a00 0000'))                                              # EOF
assert len(GLOBALS) == 749
ROW = '0802 1000 {:02x}00 0000 0200 ff00 0000 0000 0000 0000'
SHEET = (
    h('0908 1000 0006 1000 a019 cd07 c9c0 0000 0603 0000')          # BOF, worksheet
    + h('0b02 1400 0000 0000 0100 0000 0300 0000 0000 0000 7f03 0000')  # INDEX: DBCELL at 895
    + h('0002 0e00 0100 0000 0300 0000 0000 0200 0000')            # DIMENSIONS rows 1-2, cols 0-1
    + h(ROW.format(1)) + h(ROW.format(2))
    + h('bd00 1200 0100 0000 0000 0000 0000 0000 0100 4940 0100')  # MULRK 0 and 0.5 (50 / 100)
    + h('bd00 1200 0200 0000 0000 0000 f03f 0000 0000 0040 0100')  # MULRK 1 and 2
    + h('d700 0800 5400 0000 1400 1600')                           # DBCELL: back 84; 20, 22
    + h('3e02 1200 b606 0000 0000 4000') + bytes(10)               # WINDOW2
    + h('0a00 0000'))
STREAM = GLOBALS + SHEET
assert len(STREAM) == 933

# The compound file: header, FAT (sector 0), directory (1), mini-stream
# container (2 and 4), mini FAT (3).
FREE, END, FATSECT = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD
header = (h('d0cf11e0a1b11ae1') + bytes(16)
          + struct.pack('<HHHH', 0x3B, 3, 0xFFFE, 9)
          + struct.pack('<IIIIIIIIIII', 6, 0, 0, 1, 1, 0, 4096, 3, 1, END, 0)
          + struct.pack('<109I', 0, *([FREE] * 108)))
fat = struct.pack('<128I', FATSECT, END, 4, END, END, *([FREE] * 123))


def entry(name, kind, child, start, size):
    units = name.encode('utf-16-le')
    return (units + bytes(64 - len(units)) + struct.pack('<HBB', len(units) + 2, kind, 1)
            + struct.pack('<III', FREE, FREE, child) + bytes(36)
            + struct.pack('<III', start, size, 0))


directory = (entry('Root Entry', 5, 1, 2, 960) + entry('Workbook', 2, FREE, 0, 933) + bytes(256))
minifat = struct.pack('<128I', *range(1, 15), END, *([FREE] * 113))
container = STREAM + bytes(1024 - len(STREAM))
EXPECTED = header + fat + directory + container[:512] + minifat + container[512:]
assert len(EXPECTED) == 3072


def main(path):
    got = open(path, 'rb').read()
    if got == EXPECTED:
        return 0
    if len(got) != len(EXPECTED):
        print('file holds %d bytes, expected %d' % (len(got), len(EXPECTED)))
    for i, (a, b) in enumerate(zip(got, EXPECTED)):
        if a != b:
            print('first difference at byte %d (0x%x): %02x, expected %02x' % (i, i, a, b))
            break
    return 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
