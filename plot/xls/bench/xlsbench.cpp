// Times writing one sheet of 65535 rows x 2 numbers, as the plot export
// writes a curve: A1 empty, x in column A and y in column B from row 2 on.
//
//     xlsbench FILE [RUNS]
#include "plot/xls/XlsDocument.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int rows = 65535;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        XlsDocument doc;
        doc.newWorkbook(1);
        doc.renameSheet("Sheet1", "SHEET 1");
        XlsSheet *sheet = doc.sheetByName("SHEET 1");
        sheet->cell(0, 0)->setString("");
        for (int i = 0; i < rows; ++i) {
            sheet->cell(uint32_t(i + 1), 0)->setDouble(i * 0.01);
            sheet->cell(uint32_t(i + 1), 1)->setDouble(std::sin(i * 0.01));
        }
        if (!doc.saveAs(argv[1])) {
            std::fprintf(stderr, "could not write %s\n", argv[1]);
            return 1;
        }
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("xlswriter: %d rows x 2 numbers, best %.1f ms, median %.1f ms over %d runs\n",
                rows, times.front(), times[times.size() / 2], runs);
    return 0;
}
