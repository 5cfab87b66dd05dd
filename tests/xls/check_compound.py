"""Reads a compound file written by the storage layer with olefile, and
checks its structure with a reading of our own that follows the published
layout (header, FAT and mini FAT chains, directory).

    check_compound.py FILE STREAM=SIZE [STREAM=SIZE ...]

Every named stream must hold SIZE bytes of the test pattern: byte i is
(7 * i + 3) mod 256. Stream names may hold backslashes for storages.
Prints what is wrong and exits 1, or exits 0.
"""
import struct
import sys

import olefile

FREE, END, FATSECT = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD


def pattern(size):
    return bytes((7 * i + 3) & 0xFF for i in range(size))


def main(path, specs):
    problems = []
    data = open(path, 'rb').read()
    if len(data) % 512:
        problems.append('file size %d is not a whole number of sectors' % len(data))

    ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT)
    for spec in specs:
        name, _, size = spec.rpartition('=')
        parts = name.split('\\')
        if not ole.exists(parts):
            problems.append('no stream %s' % name)
            continue
        got = ole.openstream(parts).read()
        if got != pattern(int(size)):
            problems.append('stream %s holds %d bytes that differ from the %s written'
                            % (name, len(got), size))

    # Our own reading: every sector is claimed exactly once.
    header = data[:512]
    fat_count, first_dir = struct.unpack_from('<II', header, 0x2C)
    first_minifat, minifat_count = struct.unpack_from('<II', header, 0x3C)
    difat = struct.unpack_from('<109I', header, 0x4C)
    sectors = len(data) // 512 - 1
    fat = []
    for i in range(fat_count):
        s = difat[i]
        fat += struct.unpack_from('<128I', data, 512 * (s + 1))
        if fat[s] != FATSECT:
            problems.append('FAT sector %d is not marked as one' % s)
    owner = {}

    def chain(start, table, label):
        out, s = [], start
        while s != END:
            if s >= len(table) or s in out:
                problems.append('%s chain broken at %d' % (label, s))
                break
            out.append(s)
            s = table[s]
        return out

    def claim(secs, label):
        for s in secs:
            if s in owner:
                problems.append('sector %d used by %s and %s' % (s, owner[s], label))
            owner[s] = label

    claim([difat[i] for i in range(fat_count)], 'FAT')
    dir_sectors = chain(first_dir, fat, 'directory')
    claim(dir_sectors, 'directory')
    minifat_sectors = chain(first_minifat, fat, 'mini FAT') if minifat_count else []
    if len(minifat_sectors) != minifat_count:
        problems.append('mini FAT chain of %d sectors, header says %d' % (len(minifat_sectors), minifat_count))
    claim(minifat_sectors, 'mini FAT')
    minifat = []
    for s in minifat_sectors:
        minifat += struct.unpack_from('<128I', data, 512 * (s + 1))
    dirdata = b''.join(data[512 * (s + 1):512 * (s + 2)] for s in dir_sectors)
    mini_owner = {}
    for i in range(len(dirdata) // 128):
        e = dirdata[128 * i:128 * (i + 1)]
        etype = e[0x42]
        if etype == 0:
            continue
        name = e[:struct.unpack_from('<H', e, 0x40)[0] - 2].decode('utf-16-le')
        start, size = struct.unpack_from('<II', e, 0x74)
        if etype == 5 or (etype == 2 and size >= 4096):
            secs = chain(start, fat, name)
            if len(secs) != (size + 511) // 512:
                problems.append('%s: %d sectors for %d bytes' % (name, len(secs), size))
            claim(secs, name)
        elif etype == 2 and size:
            secs = chain(start, minifat, name)
            if len(secs) != (size + 63) // 64:
                problems.append('%s: %d mini sectors for %d bytes' % (name, len(secs), size))
            for s in secs:
                if s in mini_owner:
                    problems.append('mini sector %d used twice' % s)
                mini_owner[s] = name
    for s in range(sectors):
        if s < len(fat) and fat[s] != FREE and s not in owner:
            problems.append('sector %d is marked used but belongs to nothing' % s)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2:]))
