// startedchild: the program as main() starts it, for tst_libraryopen. It
// starts a program by each way it is given, one after the other, and says
// after each how that program began and what the program's own action for
// SIGPIPE is then. The test runs it from a copy of its own in a folder of the
// test's making (the program keeps its script beside its executable).
//
//   startedchild <folder> <way>...
//     folder  holds the stand-ins the test wrote and the document they open
//             (folder/doc.pdf)
//     way     viewer   the Library opens the document in the viewer the
//                      index names (folder/viewer)
//             opener   the Library opens it with the desktop's opener
//                      (folder/opener-bin/xdg-open, alone on the PATH)
//             browser  the same where there is no desktop opener: the one
//                      the desktop would take then (folder/browser-bin/firefox)
//             tool     the Library reads it with its PDF information tool
//                      (folder/tool)
//             link     the About page's link to the licences, clicked (the
//                      desktop's opener as for "opener")
//             attached, attached-arguments, let-go, let-go-arguments
//                      the one way the program starts a program
//                      (StartedProgram), called here directly: each of its
//                      starts, without arguments and with two (folder/viewer)
//
// Each stand-in writes its own "SigBlk:" and "SigIgn:" lines (from
// /proc/self/status) into the file STARTED_RECORD names. For each way it says
//   "<way>: SigBlk <hex> SigIgn <hex>, own SIGPIPE caught|ignored|default"
// or "<way>: not started (<why>)". A way of the one way's own that hands the
// program arguments adds ", arguments <what came>" when they did not come as
// they were given.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include "bringtofront.h"
#include "libraryopen.h"
#include "librarytools.h"
#include "program.h"
#include "quarvel.h"
#include "startedprogram.h"

namespace {

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

QString ownPipeAction()
{
    struct sigaction now = {};
    ::sigaction(SIGPIPE, nullptr, &now);
    return now.sa_handler == SIG_IGN ? QStringLiteral("ignored")
           : now.sa_handler == SIG_DFL ? QStringLiteral("default")
                                       : QStringLiteral("caught");
}

// Clicks the About page's link to the licences, as a user does.
QString clickLicenceLink(Quarvel &window)
{
    auto *licence = window.findChild<QTextBrowser *>(QStringLiteral("license"));
    if (!licence)
        return QStringLiteral("no About page");
    bringToFront(licence);
    QTextCursor link = licence->document()->find(QStringLiteral("https://www.gnu.org/licenses/"));
    if (link.isNull())
        return QStringLiteral("no link to the licences");
    link.setPosition(link.selectionStart() + 5);
    licence->setTextCursor(link);
    licence->ensureCursorVisible();
    QApplication::processEvents();
    const QPoint at = licence->cursorRect(link).center();
    QTest::mouseClick(licence->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    return QString();
}

// The arguments a way of the one way's own hands the program.
QStringList directArguments(const QString &way)
{
    return way.endsWith(QLatin1String("-arguments")) ? QStringList{QStringLiteral("one"), QStringLiteral("two words")}
                                                     : QStringList();
}

bool isDirect(const QString &way)
{
    return way.startsWith(QLatin1String("attached")) || way.startsWith(QLatin1String("let-go"));
}

// Starts a program by the way named; why not, when it could not be asked to.
QString start(Quarvel &window, const QString &way, const QString &folder)
{
    if (isDirect(way)) {
        // (the application's: a program still running at its end is stopped
        // or let go as its start says)
        auto *program = new StartedProgram(qApp);
        if (way.startsWith(QLatin1String("attached")))
            program->start(folder + QStringLiteral("/viewer"), directArguments(way));
        else
            program->startLetGo(folder + QStringLiteral("/viewer"), directArguments(way));
        return program->waitForStarted() ? QString() : program->errorString();
    }
    const QString document = folder + QStringLiteral("/doc.pdf");
    QString error;
    if (way == QLatin1String("viewer"))
        return openLibraryDocument(folder + QStringLiteral("/viewer"), document, folder, &error) ? QString() : error;
    if (way == QLatin1String("opener") || way == QLatin1String("link") || way == QLatin1String("browser")) {
        const QString bin = way == QLatin1String("browser") ? QStringLiteral("/browser-bin") : QStringLiteral("/opener-bin");
        qputenv("PATH", QFile::encodeName(folder + bin));
        if (way == QLatin1String("link"))
            return clickLicenceLink(window);
        return openLibraryDocument(QString(), document, folder, &error) ? QString() : error;
    }
    if (way == QLatin1String("tool")) {
        (void)pdfInfo(document, PdfTools{folder + QStringLiteral("/tool"), QString()});
        return QString();
    }
    return QStringLiteral("no such way");
}

// The stand-in's record once it is whole; empty when none came in time.
QByteArray awaitRecord(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (bytes.contains("SigIgn:") && bytes.endsWith('\n'))
                return bytes;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return QByteArray();
}

QByteArray field(const QByteArray &record, const QByteArray &name)
{
    for (const QByteArray &line : record.split('\n'))
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed();
    return QByteArray();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startedchild <folder> <way>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QStringList ways;
    for (int i = 2; i < argc; ++i)
        ways << QString::fromLocal8Bit(argv[i]);
    return runProgram(argc, argv, [&](Quarvel &window) {
        QTimer::singleShot(0, &window, [&window, folder, ways] {
            for (const QString &way : ways) {
                const QString record = folder + QLatin1Char('/') + way + QStringLiteral(".rec");
                qputenv("STARTED_RECORD", QFile::encodeName(record));
                const QString refused = start(window, way, folder);
                const QByteArray got = refused.isEmpty() ? awaitRecord(record) : QByteArray();
                if (got.isEmpty())
                    say(QStringLiteral("%1: not started (%2)").arg(way, refused.isEmpty() ? QStringLiteral("nothing came") : refused));
                else {
                    QString line = QStringLiteral("%1: SigBlk %2 SigIgn %3, own SIGPIPE %4")
                                       .arg(way, QString::fromLatin1(field(got, "SigBlk")),
                                            QString::fromLatin1(field(got, "SigIgn")), ownPipeAction());
                    const QString came = QString::fromLocal8Bit(field(got, "Arguments"));
                    if (isDirect(way) && came != directArguments(way).join(QLatin1Char(' ')))
                        line += QStringLiteral(", arguments ") + came;
                    say(line);
                }
            }
            window.close();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    });
}
