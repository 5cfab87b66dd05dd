#include "librarytestsupport.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <sys/stat.h>

#include "socketfile.h"

namespace LibraryTest {

QString hostileName()
{
    return QStringLiteral("it's a \"test\" & more; $HOME `id` (1)");
}

bool writePdf(const QString &path, const QString &title, const QStringList &pages)
{
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0)
            writer.newPage();
        painter.drawText(QRect(200, 200, 2000, 400), Qt::AlignLeft | Qt::AlignTop, pages.at(i));
    }
    return painter.end();
}

bool makeNotRegular(const QString &path, const QString &kind)
{
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("loop"))
        return QFile::link(path, path);
    if (kind == QLatin1String("socket"))
        return makeSocketFile(path);
    return true;
}

bool writeScript(const QString &path, const QString &body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("#!/bin/sh\n");
    file.write(body.toUtf8());
    file.write("\n");
    file.close();
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

static QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

bool writeRecorder(const QString &path, const QString &recordPath, int exitCode)
{
    return writeScript(path, QStringLiteral("for a in \"$@\"; do printf '%s\\n' \"$a\"; done > %1.part\n"
                                            "mv %1.part %1\nexit %2")
                                 .arg(shellQuoted(recordPath)).arg(exitCode));
}

QStringList recordedArguments(const QString &recordPath)
{
    QFile file(recordPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList args = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!args.isEmpty() && args.last().isEmpty())
        args.removeLast();
    return args;
}

ScopedPath::ScopedPath(const QByteArray &path)
    : saved(qgetenv("PATH"))
{
    qputenv("PATH", path);
}

ScopedPath::~ScopedPath()
{
    qputenv("PATH", saved);
}

QByteArray ScopedPath::withFirst(const QString &folder)
{
    return QFile::encodeName(folder) + ':' + qgetenv("PATH");
}

} // namespace LibraryTest
