// keptscriptchild: the program as main() starts it, for tst_keptscript. The
// test runs it from a copy of its own in a folder of the test's making, since
// the program keeps its script beside its executable (sys/script). It says on
// its standard output what the window told the user at its close.
//
//   keptscriptchild <shown> <put> [race]
//     shown  a file that receives the editor's text at start (UTF-8)
//     put    a file whose text (UTF-8) is put in the editor, or "-" to leave
//            the editor as the start filled it
//     race   says "ready", waits for a line "go <ms since the epoch>" on its
//            input and closes the window at that moment of the clock, so
//            that two copies close together
//
// A close that asks about the script is answered "Close without saving".

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "modaltools.h"
#include "program.h"
#include "quarvel.h"

namespace {

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void closeNow(Quarvel &window)
{
    bool closed = false;
    ModalTools::answeringModals({[](QWidget *modal) {
                                    auto *box = qobject_cast<QMessageBox *>(modal);
                                    if (!box)
                                        return;
                                    say(QStringLiteral("box: ") + box->windowTitle());
                                    say(QStringLiteral("text: ") + box->text().replace('\n', ' '));
                                    for (QAbstractButton *button : box->buttons())
                                        if (button->text() == QLatin1String("Close without saving"))
                                            button->click();
                                }},
                                [&] { closed = window.close(); });
    say(closed ? QStringLiteral("closed") : QStringLiteral("still open"));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: keptscriptchild <shown> <put|-> [race]\n");
        return 2;
    }
    const QString shown = QString::fromLocal8Bit(argv[1]);
    const QString put = QString::fromLocal8Bit(argv[2]);
    const bool race = argc > 3 && std::strcmp(argv[3], "race") == 0;
    const int result = runProgram(argc, argv, [&](Quarvel &window) {
        QTimer::singleShot(0, &window, [&] {
            auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("calculatorEditor"));
            QFile out(shown);
            if (!out.open(QIODevice::WriteOnly) || out.write(editor->toPlainText().toUtf8()) < 0)
                ::_exit(3);
            out.close();
            if (put != QLatin1String("-")) {
                QFile in(put);
                if (!in.open(QIODevice::ReadOnly))
                    ::_exit(4);
                editor->setPlainText(QString::fromUtf8(in.readAll()));
            }
            if (race) {
                say(QStringLiteral("ready"));
                char line[64] = {};
                qint64 at = 0;
                if (!std::fgets(line, sizeof line, stdin) || std::sscanf(line, "go %lld", &at) != 1)
                    ::_exit(5);
                while (QDateTime::currentMSecsSinceEpoch() < at) {
                }
            }
            closeNow(window);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    });
    say(QStringLiteral("event loop result %1").arg(result));
    return 0;
}
