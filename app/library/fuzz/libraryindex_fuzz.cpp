// libFuzzer target: arbitrary bytes read as the datasheet library's index
// (sys/library.dat) into a real tree widget, as the program reads it at start.
// The reader is Qt code, so this target links Qt Widgets and runs on the
// offscreen platform. Every input must end in a tree whose document items
// match the index entries one to one, numbered 0, 1, 2, ... in file order,
// each with a file, and in a short list of problems.
#include "libraryindex.h"

#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
QApplication *application = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
    QTreeWidget tree;
    const LibraryIndexContents got = readLibraryIndex(text, &tree, QStringLiteral("/nonexistent"));

    int number = 0;
    for (auto it = got.entries.cbegin(); it != got.entries.cend(); ++it, ++number)
        if (it.key() != number || it->file.isEmpty())
            std::abort();
    int documents = 0;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        const int data = (*it)->data(0, Qt::UserRole).toInt();
        if (data >= 0) {
            if (!got.entries.contains(data) || (*it)->text(0) != got.entries.value(data).title)
                std::abort();
            ++documents;
        }
    }
    if (documents != got.entries.size())
        std::abort();
    if (got.problems.size() > libraryListedProblems + 1)
        std::abort();
    return 0;
}
