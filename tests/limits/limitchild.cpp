// limitchild: the program under a limit of its process, for limits_test.
// It sets the limit on itself and reports on its standard output what the
// user was told; the test reads that and how the process ended.
//
//   limitchild file-size <folder>   the program's own start-up, then under a
//                                   limit of 8 KiB per file: a DIF export of
//                                   10,000 points and the script kept at exit
//   limitchild bare-write <folder>  the same limit without the program's
//                                   start-up: a plain write past it
//   limitchild memory               a plot window asked for a curve that the
//                                   memory left to the process cannot hold
//   limitchild memory-window        the same through the calculator's Plot
//                                   button of the program's window
//   limitchild library-search <folder>  the program's own start-up, then under
//                                   a memory cap: "Search in files" over the
//                                   index and documents the test left in folder
//   limitchild point-file <file>    the same cap: the Polynomials page's
//                                   "File" button reads file
//   limitchild signal-file <file>   a cap that holds the points the Signal
//                                   analysis page keeps: its Plot button on
//                                   file, one value a line

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <QVector>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "memorycap.h"
#include "plot/dataplot.h"
#include "program.h"
#include "quarvel.h"
#include "quarvelform.h"

namespace {

const rlim_t fileSizeLimit = 8192;   // as ulimit -f 8

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Runs handler on the next modal dialog of the given kind that opens.
void onNextModal(const QMetaObject &kind, std::function<void(QWidget *)> handler)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, &kind, handler]() {
        QWidget *widget = QApplication::activeModalWidget();
        if (!widget || !kind.cast(widget))
            return;
        timer->stop();
        timer->deleteLater();
        handler(widget);
    });
    timer->start(10);
}

// The next message box: what it says goes to the output, then the button
// with the given text (or the default) closes it.
void reportNextBox(const QString &what, const QString &button = QString())
{
    onNextModal(QMessageBox::staticMetaObject, [what, button](QWidget *widget) {
        auto *box = static_cast<QMessageBox *>(widget);
        say(what + QStringLiteral(" title: ") + box->windowTitle());
        say(what + QStringLiteral(" text: ") + box->text());
        for (QAbstractButton *b : box->buttons()) {
            if (button.isEmpty() || b->text() == button) {
                b->click();
                return;
            }
        }
    });
}

bool limitFileSize()
{
    rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = fileSizeLimit;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

int fileSize(int argc, char **argv, const QString &folder)
{
    // Whatever the test's own process does with the signal, the program
    // starts here with the system's default for it.
    ::signal(SIGXFSZ, SIG_DFL);
    if (!limitFileSize())
        return 3;
    std::unique_ptr<DataPlot> plot;
    const int result = runProgram(argc, argv, [&](Quarvel &window) {
        QTimer::singleShot(0, &window, [&window, &plot, folder]() {
            // A DIF export of 10,000 points (about 200 KB) through the curve menu.
            plot.reset(new DataPlot(QStringLiteral("limit"), QString(), QString(), QString()));
            QVector<double> x(10000), y(10000);
            for (int i = 0; i < x.size(); ++i) {
                x[i] = i;
                y[i] = i * 0.001;
            }
            plot->addCurve(QStringLiteral("f(y)"), x.size(), x.constData(), y.constData(), 0, 0);
            const QString target = folder + QStringLiteral("/curve.dif");
            onNextModal(QFileDialog::staticMetaObject, [target](QWidget *widget) {
                reportNextBox(QStringLiteral("export"));
                widget->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(target);
                static_cast<QDialog *>(widget)->accept();
            });
            plot->exportYdata();
            say(QStringLiteral("export done"));

            // A script of 20 KB, kept at exit.
            QString script;
            for (int i = 0; script.size() < 20000; ++i)
                script += QStringLiteral("// line %1 of a long script, kept between sessions\n").arg(i);
            script += QStringLiteral("expr = x * 2\n");
            window.findChild<QPlainTextEdit *>(QStringLiteral("calculatorEditor"))->setPlainText(script);
            reportNextBox(QStringLiteral("exit"), QStringLiteral("Close without saving"));
            window.close();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    });
    say(QStringLiteral("alive, event loop result %1").arg(result));
    return 0;
}

int bareWrite(const QString &folder)
{
    ::signal(SIGXFSZ, SIG_DFL);
    if (!limitFileSize())
        return 3;
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/bare.bin")).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return 4;
    const std::vector<char> bytes(20000, 'x');
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    const ssize_t more = ::write(fd, bytes.data(), bytes.size());
    say(QStringLiteral("alive after writing %1 and %2 bytes").arg(written).arg(more));
    return 0;
}

int memory(int argc, char **argv)
{
    QApplication app(argc, argv);
    DataPlot plot(QStringLiteral("memory"), QString(), QString(), QString());
    // 2 x 160 MB of points; the window's own copy of them would take as much
    // again, and the process may grow by only 100 MB more.
    const int n = 20000000;
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = i;
        y[i] = i % 1000;
    }
    if (!capAddressSpace(100 * 1024 * 1024))
        return 3;

    reportNextBox(QStringLiteral("plot"));
    const int id = plot.addCurve(QStringLiteral("big"), n, x.data(), y.data(), 0, 0);
    const QwtPlot *qwt = plot.findChild<QwtPlot *>(QStringLiteral("qwtPlot"));
    say(QStringLiteral("big curve id %1, curves %2").arg(id).arg(qwt->itemList(QwtPlotItem::Rtti_PlotCurve).size()));
    // The window goes on: a curve that fits is drawn.
    const double small[] = {1, 2, 3};
    const int next = plot.addCurve(QStringLiteral("small"), 3, small, small, 0, 0);
    plot.grab();
    say(QStringLiteral("small curve id %1, curves %2").arg(next).arg(qwt->itemList(QwtPlotItem::Rtti_PlotCurve).size()));
    return 0;
}

// The calculator's Plot button with points whose plot copy does not fit:
// the user is told, and no empty plot window is left behind.
int memoryWindow(int argc, char **argv)
{
    const int result = runProgram(argc, argv, [](Quarvel &window) {
        QTimer::singleShot(0, &window, [&window]() {
            const int n = 20000000;
            delete[] window.plotX;
            delete[] window.plotY;
            window.plotX = new double[n];
            window.plotY = new double[n];
            for (int i = 0; i < n; ++i) {
                window.plotX[i] = i;
                window.plotY[i] = i % 1000;
            }
            window.plotCount = n;
            if (!capAddressSpace(100 * 1024 * 1024))
                ::_exit(3);
            reportNextBox(QStringLiteral("plot"));
            window.MathCalculatorPlot();
            int plots = 0;
            for (QWidget *widget : QApplication::topLevelWidgets())
                plots += qobject_cast<DataPlot *>(widget) != nullptr;
            say(QStringLiteral("plot windows %1").arg(plots));
            window.ui.calculatorEditor->clear();   // no script kept from this run
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    });
    say(QStringLiteral("alive, event loop result %1").arg(result));
    return 0;
}

// The processor time the process has taken since start, in ms: unlike the
// time on the clock, it does not grow with the machine's other load.
long cpuMsSince(std::clock_t start)
{
    return static_cast<long>((std::clock() - start) * 1000 / CLOCKS_PER_SEC);
}

// What the documents' reading may take at most: a document read whole is
// far larger, so that it fails here instead of taking the machine's memory.
const rlim_t readingRoom = 256 * 1024 * 1024;

// "Search in files" for "needle" over the index folder/library.dat; the hits
// and the log's lines go to the output.
int librarySearch(int argc, char **argv, const QString &folder)
{
    const int result = runProgram(argc, argv, [folder](Quarvel &window) {
        QTimer::singleShot(0, &window, [&window, folder]() {
            if (!window.libraryLoad(folder + QStringLiteral("/library.dat")))
                ::_exit(4);
            if (!capAddressSpace(readingRoom))
                ::_exit(3);
            window.ui.outputLog->clear();
            window.ui.libraryEditLE->setText(QStringLiteral("needle"));
            window.ui.librarySearchInCB->setChecked(true);
            const std::clock_t start = std::clock();
            window.ui.librarySearchTB->click();
            say(QStringLiteral("searched in %1 ms").arg(cpuMsSince(start)));
            for (int i = 0; i < window.ui.librarySearch->count(); ++i)
                say(QStringLiteral("hit: ") + window.ui.librarySearch->item(i)->text());
            for (const QString &line : window.ui.outputLog->toPlainText().split(QLatin1Char('\n')))
                say(QStringLiteral("log: ") + line);
            window.ui.calculatorEditor->clear();   // no script kept from this run
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    });
    say(QStringLiteral("alive, event loop result %1").arg(result));
    return 0;
}

// The Polynomials page's "File" button answered with path; its message box
// and the point boxes go to the output.
int pointFile(int argc, char **argv, const QString &path)
{
    const int result = runProgram(argc, argv, [path](Quarvel &window) {
        QTimer::singleShot(0, &window, [&window, path]() {
            if (!capAddressSpace(readingRoom))
                ::_exit(3);
            window.ui.poliXvalues->setText(QStringLiteral("9"));
            window.ui.poliYvalues->setText(QStringLiteral("8"));
            onNextModal(QFileDialog::staticMetaObject, [path](QWidget *widget) {
                reportNextBox(QStringLiteral("points"));
                static_cast<QFileDialog *>(widget)->selectFile(path);
                static_cast<QDialog *>(widget)->accept();
            });
            const std::clock_t start = std::clock();
            window.MathPolynomialsFile();
            say(QStringLiteral("read in %1 ms").arg(cpuMsSince(start)));
            say(QStringLiteral("boxes: %1 / %2").arg(window.ui.poliXvalues->text(), window.ui.poliYvalues->text()));
            window.ui.calculatorEditor->clear();   // no script kept from this run
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    });
    say(QStringLiteral("alive, event loop result %1").arg(result));
    return 0;
}

// What the Signal analysis page may take while it reads: the 10,000,000
// points it keeps at most (160 MB) and their growth, not the gigabytes a
// data file read whole took; under the address sanitizer, the growth's
// smaller copies that it keeps too.
const rlim_t signalRoom = 320 * 1024 * 1024 + sanitizerQuarantine;

// The Signal analysis page's Plot button on the data file at path; its
// message box, the points kept and the plot windows go to the output.
int signalFile(int argc, char **argv, const QString &path)
{
    const int result = runProgram(argc, argv, [path](Quarvel &window) {
        QTimer::singleShot(0, &window, [&window, path]() {
            if (!capAddressSpace(signalRoom))
                ::_exit(3);
            const int before = window.plotCount;
            window.ui.saDat1->setChecked(true);
            window.ui.saPath->setText(path);
            reportNextBox(QStringLiteral("signal"));
            const std::clock_t start = std::clock();
            window.ui.saPlotPB->click();
            say(QStringLiteral("read in %1 ms").arg(cpuMsSince(start)));
            int plots = 0;
            for (QWidget *widget : QApplication::topLevelWidgets())
                plots += qobject_cast<DataPlot *>(widget) != nullptr;
            say(QStringLiteral("points kept: %1, plot windows %2")
                    .arg(window.plotCount == before ? QStringLiteral("yes") : QStringLiteral("no"))
                    .arg(plots));
            window.ui.calculatorEditor->clear();   // no script kept from this run
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
    });
    say(QStringLiteral("alive, event loop result %1").arg(result));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[1] : "";
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (std::strcmp(mode, "file-size") == 0)
        return fileSize(argc, argv, folder);
    if (std::strcmp(mode, "bare-write") == 0)
        return bareWrite(folder);
    if (std::strcmp(mode, "memory") == 0)
        return memory(argc, argv);
    if (std::strcmp(mode, "memory-window") == 0)
        return memoryWindow(argc, argv);
    if (std::strcmp(mode, "library-search") == 0)
        return librarySearch(argc, argv, folder);
    if (std::strcmp(mode, "point-file") == 0)
        return pointFile(argc, argv, folder);
    if (std::strcmp(mode, "signal-file") == 0)
        return signalFile(argc, argv, folder);
    std::fprintf(stderr, "usage: limitchild file-size <folder> | bare-write <folder> | memory | memory-window"
                         " | library-search <folder> | point-file <file> | signal-file <file>\n");
    return 2;
}
