// Times writing one sheet of 65535 rows x 2 numbers, as the plot export
// writes a curve: A1 empty, x in column A and y in column B from row 2 on;
// written in place (saveAs) and as the export writes it (saveReplacing).
//
//     xlsbench FILE [RUNS]
#include "plot/xls/XlsDocument.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// One run: the workbook built and written with save (saveAs or saveReplacing);
// the milliseconds it took, or a negative figure when the file was not written.
double timedRun(const char *path, bool (XlsDocument::*save)(const char *), int rows)
{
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
    if (!(doc.*save)(path))
        return -1;
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const int rows = 65535;
    // saveAs writes the file in place; the plot window's export goes through
    // saveReplacing (a temporary file beside it, flushed to the disk, renamed
    // over the old one), which is what a user waits for.
    const struct {
        const char *name;
        bool (XlsDocument::*save)(const char *);
    } ways[] = {{"saveAs", &XlsDocument::saveAs}, {"saveReplacing, as the plot's export", &XlsDocument::saveReplacing}};
    for (const auto &way : ways) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const double ms = timedRun(argv[1], way.save, rows);
            if (ms < 0) {
                std::fprintf(stderr, "could not write %s\n", argv[1]);
                return 1;
            }
            times.push_back(ms);
        }
        std::sort(times.begin(), times.end());
        std::printf("xlswriter: %d rows x 2 numbers, best %.1f ms, median %.1f ms over %d runs (%s)\n",
                    rows, times.front(), times[times.size() / 2], runs, way.name);
    }
    return 0;
}
