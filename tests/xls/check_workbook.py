"""Reads an .xls file with xlrd and olefile and compares it with an
expectation file written by the test.

    check_workbook.py WORKBOOK EXPECTATIONS

Expectation lines (fields separated by one tab):
    sheets  <name>[<tab><name>...]   sheet names in order
    sheet   <index> <rows> <cols>    following cell lines belong to this sheet
    n       <row> <col> <hex>        number cell; hex = the 16 hex digits of the double
    s       <row> <col> <text>       text cell (UTF-8)
    e       <row> <col>              empty cell
    stream  <size>                   size of the "Workbook" stream
Prints what differs and exits 1, or exits 0 when everything matches.
"""
import io
import struct
import sys

import olefile
import xlrd


def bits(value):
    return struct.pack('<d', value).hex()


def main(path, expectation_path):
    problems = []
    log = io.StringIO()
    book = xlrd.open_workbook(path, logfile=log, verbosity=0)
    if 'WARNING' in log.getvalue() or 'inconsisten' in log.getvalue():
        problems.append('xlrd reported: ' + log.getvalue().strip())

    ole = olefile.OleFileIO(path, raise_defects=olefile.DEFECT_INCORRECT)
    if ole.listdir() != [['Workbook']]:
        problems.append('entries %r' % ole.listdir())
    stream = ole.openstream('Workbook').read()
    if len(stream) != ole.get_size('Workbook'):
        problems.append('stream reads %d bytes of %d' % (len(stream), ole.get_size('Workbook')))

    sheet = None
    with open(expectation_path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if not line:
                continue
            kind, _, rest = line.partition('\t')
            fields = rest.split('\t')
            if kind == 'sheets':
                if book.sheet_names() != fields:
                    problems.append('sheet names %r, expected %r' % (book.sheet_names(), fields))
            elif kind == 'stream':
                if ole.get_size('Workbook') != int(fields[0]):
                    problems.append('stream size %d, expected %s' % (ole.get_size('Workbook'), fields[0]))
            elif kind == 'sheet':
                sheet = book.sheet_by_index(int(fields[0]))
                if (sheet.nrows, sheet.ncols) != (int(fields[1]), int(fields[2])):
                    problems.append('sheet %s is %dx%d, expected %sx%s'
                                    % (fields[0], sheet.nrows, sheet.ncols, fields[1], fields[2]))
            else:
                row, col = int(fields[0]), int(fields[1])
                if row >= sheet.nrows or col >= sheet.ncols:
                    problems.append('cell %d,%d missing' % (row, col))
                    continue
                cell = sheet.cell(row, col)
                if kind == 'n':
                    if cell.ctype != xlrd.XL_CELL_NUMBER or bits(cell.value) != fields[2]:
                        problems.append('cell %d,%d holds %r (%s), expected %s'
                                        % (row, col, cell.value,
                                           bits(cell.value) if cell.ctype == xlrd.XL_CELL_NUMBER else 'no number',
                                           fields[2]))
                elif kind == 's':
                    if cell.ctype != xlrd.XL_CELL_TEXT or cell.value != fields[2]:
                        problems.append('cell %d,%d holds %r, expected text of %d characters'
                                        % (row, col, cell.value[:40], len(fields[2])))
                elif kind == 'e':
                    if cell.ctype != xlrd.XL_CELL_EMPTY:
                        problems.append('cell %d,%d holds %r, expected nothing' % (row, col, cell.value))
            if len(problems) > 20:
                break
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
