#include "filereplace.h"

#include <QCoreApplication>
#include <QSaveFile>

bool replaceFileContent(const QString &path, const QByteArray &content, QIODevice::OpenMode mode,
                        QString *why)
{
    QSaveFile file(path);
    auto fail = [&](const QString &reason) {
        if (why)
            *why = QCoreApplication::translate("DataPlot", "Cannot write %1:\n%2").arg(path, reason);
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | mode))
        return fail(file.errorString());
    // A write can come back short without an error (the disk filled up half
    // way), and the commit would then put a cut file in place: the count is
    // checked here.
    if (file.write(content) != content.size())
        return fail(file.error() != QFileDevice::NoError ? file.errorString()
                                                          : QCoreApplication::translate("DataPlot", "the disk is full"));
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
