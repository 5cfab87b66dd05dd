// keptscriptchild: the program as main() starts it, for tst_keptscript. The
// test runs it from a copy of its own in a folder of the test's making, since
// the program keeps its script beside its executable (sys/script). It says on
// its standard output what the window told the user at its close.
//
//   keptscriptchild <shown> <put> [race|wait] [as-nobody] [trace] [keep-open-once]
//                   [say-on-stderr] [say-on-9] [close-slowly] [say-log] [descriptors]
//     shown      a file that receives the editor's text at start (UTF-8)
//     put        a file whose text (UTF-8) is put in the editor; "load:" and a
//                file, loaded with the Calculator page's Load button; or "-"
//                to leave the editor as the start filled it
//     race       says "ready", waits for a line "go <ms since the epoch>" on
//                its input and closes the window at that moment of the clock,
//                so that two copies close together
//     wait       says "ready" and leaves the window open: the test ends the
//                program from outside (a signal, the display gone); each
//                box shown meanwhile is said and answered as at a close
//     as-nobody  when started as root, runs as the user nobody (65534), for
//                files that root could read or remove all the same
//     trace      before it says "ready", evaluates the Polynomials page with X
//                1,2,3 and Y 1,4,9, which writes its trace to the standard
//                output
//     keep-open-once  answers the first box "Keep the window open"
//     close-slowly    with wait: once ready, closes the window as the user
//                does, and answers each box a second after it has said it
//     say-on-stderr   says everything on its standard error, leaving the
//                standard output to the program
//     say-on-9   says everything on descriptor 9, which the test opened, so
//                that the standard streams may be closed
//     say-log    at start, says each line of the log ("log: <line>")
//     descriptors  before it says "ready", says what descriptors 0, 1 and 2
//                are ("fd 1: /dev/null"; "fd 1: closed")
//
// It says each box the close opens ("box:", "text:", "buttons:"), how long
// the close took ("close took <ms> ms") and whether the window closed. A
// close that asks about the script is answered "Close without saving".

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <unistd.h>

#include "modaltools.h"
#include "program.h"
#include "quarvel.h"
#include "quarvelform.h"

namespace {

FILE *sayTo = stdout;
bool keepOpenOnce = false;
int answerAfterMs = 0;

void say(const QString &line)
{
    std::fprintf(sayTo, "%s\n", line.toUtf8().constData());
    std::fflush(sayTo);
}

// Says what a box shows and answers "Close without saving" where it offers
// that ("Keep the window open" once, when asked to).
void answerBox(QWidget *modal)
{
    auto *box = qobject_cast<QMessageBox *>(modal);
    if (!box)
        return;
    say(QStringLiteral("box: ") + box->windowTitle());
    say(QStringLiteral("text: ") + box->text().replace('\n', ' '));
    QStringList names;
    QAbstractButton *discard = nullptr;
    const QString answer =
        keepOpenOnce ? QStringLiteral("Keep the window open") : QStringLiteral("Close without saving");
    for (QAbstractButton *button : box->buttons()) {
        names << button->text();
        if (button->text() == answer)
            discard = button;
    }
    names.sort();
    say(QStringLiteral("buttons: ") + names.join(QStringLiteral(" | ")));
    keepOpenOnce = false;
    if (discard)
        QTimer::singleShot(answerAfterMs, discard, &QAbstractButton::click);
}

void closeNow(Quarvel &window)
{
    bool closed = false;
    QElapsedTimer clock;
    clock.start();
    ModalTools::answeringModals({answerBox}, [&] { closed = window.close(); });
    say(QStringLiteral("close took %1 ms").arg(clock.elapsed()));
    say(closed ? QStringLiteral("closed") : QStringLiteral("still open"));
}

// Answers, for the rest of the session, each box that something else opens.
void answerBoxesFromNowOn(QObject *owner)
{
    auto *timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, [] {
        static QPointer<QWidget> answered;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == answered)
            return;
        answered = modal;
        QTimer::singleShot(0, modal, [modal] { answerBox(modal); });
    });
    timer->start(5);
}

// The Calculator page's Load button, in script mode, choosing path.
void loadWithTheButton(Quarvel &window, const QString &path)
{
    // The script mode's check box, as the keyboard ticks it.
    auto *scriptMode = window.findChild<QGroupBox *>(QStringLiteral("calculatorExpertGB"));
    if (!scriptMode->isChecked())
        QTest::keyClick(scriptMode, Qt::Key_Space);
    auto *load = window.findChild<QAbstractButton *>(QStringLiteral("calculatorLoadPB"));
    if (!load || !load->isEnabled())
        ::_exit(6);
    ModalTools::answeringFileDialog(path, [load] { load->click(); });
}

// What the descriptor is, as the system names it: a file's path, "pipe:[…]",
// "socket:[…]"; "closed" for none.
QString descriptor(int number)
{
    char target[4096];
    const ssize_t length = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(number)).constData(), target,
                                      sizeof target - 1);
    return length < 0 ? QStringLiteral("closed") : QString::fromLocal8Bit(target, int(length));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: keptscriptchild <shown> <put|load:file|-> [race|wait] [as-nobody]\n");
        return 2;
    }
    const QString shown = QString::fromLocal8Bit(argv[1]);
    const QString put = QString::fromLocal8Bit(argv[2]);
    bool race = false, wait = false, trace = false, closeSlowly = false, sayLog = false, descriptors = false;
    for (int i = 3; i < argc; ++i) {
        race = race || std::strcmp(argv[i], "race") == 0;
        wait = wait || std::strcmp(argv[i], "wait") == 0;
        trace = trace || std::strcmp(argv[i], "trace") == 0;
        closeSlowly = closeSlowly || std::strcmp(argv[i], "close-slowly") == 0;
        sayLog = sayLog || std::strcmp(argv[i], "say-log") == 0;
        descriptors = descriptors || std::strcmp(argv[i], "descriptors") == 0;
        keepOpenOnce = keepOpenOnce || std::strcmp(argv[i], "keep-open-once") == 0;
        if (std::strcmp(argv[i], "say-on-stderr") == 0)
            sayTo = stderr;
        if (std::strcmp(argv[i], "say-on-9") == 0 && !(sayTo = ::fdopen(9, "w")))
            return 8;
        if (std::strcmp(argv[i], "as-nobody") == 0 && ::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            std::perror("keptscriptchild: as-nobody");
            return 7;
        }
    }
    const QLatin1String byButton("load:");
    const int result = runProgram(argc, argv, [&](Quarvel &window) {
        QTimer::singleShot(0, &window, [&] {
            auto *editor = window.findChild<QPlainTextEdit *>(QStringLiteral("calculatorEditor"));
            QFile out(shown);
            if (!out.open(QIODevice::WriteOnly) || out.write(editor->toPlainText().toUtf8()) < 0)
                ::_exit(3);
            out.close();
            if (sayLog)
                for (const QString &line : window.ui.outputLog->toPlainText().split(QLatin1Char('\n')))
                    if (!line.isEmpty())
                        say(QStringLiteral("log: ") + line);
            if (put.startsWith(byButton)) {
                loadWithTheButton(window, put.mid(byButton.size()));
            } else if (put != QLatin1String("-")) {
                QFile in(put);
                if (!in.open(QIODevice::ReadOnly))
                    ::_exit(4);
                editor->setPlainText(QString::fromUtf8(in.readAll()));
            }
            if (trace) {
                window.findChild<QLineEdit *>(QStringLiteral("poliXvalues"))->setText(QStringLiteral("1,2,3"));
                window.findChild<QLineEdit *>(QStringLiteral("poliYvalues"))->setText(QStringLiteral("1,4,9"));
                window.MathPolynomialsEval();
                say(QStringLiteral("traced"));
            }
            if (descriptors)
                for (int number = 0; number <= 2; ++number)
                    say(QStringLiteral("fd %1: %2").arg(number).arg(descriptor(number)));
            if (race) {
                say(QStringLiteral("ready"));
                char line[64] = {};
                qint64 at = 0;
                if (!std::fgets(line, sizeof line, stdin) || std::sscanf(line, "go %lld", &at) != 1)
                    ::_exit(5);
                while (QDateTime::currentMSecsSinceEpoch() < at) {
                }
            }
            if (wait) {
                answerBoxesFromNowOn(&window);
                say(QStringLiteral("ready"));
                if (closeSlowly) {
                    answerAfterMs = 1000;
                    QTimer::singleShot(0, &window, [&window] { window.close(); });
                }
                return;
            }
            closeNow(window);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    });
    say(QStringLiteral("event loop result %1").arg(result));
    return 0;
}
