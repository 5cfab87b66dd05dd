"""Times writing the same sheet as xlsbench with python3-xlwt.

    xlwt_bench.py FILE [RUNS]
"""
import math
import sys
import time

import xlwt


def write(path, rows=65535):
    book = xlwt.Workbook()
    sheet = book.add_sheet('SHEET 1')
    for i in range(rows):
        sheet.write(i + 1, 0, i * 0.01)
        sheet.write(i + 1, 1, math.sin(i * 0.01))
    book.save(path)


def main(path, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        write(path)
        times.append((time.perf_counter() - start) * 1000)
    times.sort()
    print('xlwt %s: 65535 rows x 2 numbers, best %.1f ms, median %.1f ms over %d runs'
          % (xlwt.__VERSION__, times[0], times[len(times) // 2], runs))


if __name__ == '__main__':
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 5)
