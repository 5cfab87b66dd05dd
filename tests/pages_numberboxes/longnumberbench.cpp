// longnumberbench: the slowest key of each number of longnumbers.h (zeros and
// numbers with exponents of seven to nine digits, 32,767-character texts)
// typed into each number reader of the program (the real window, offscreen):
// the time on the clock, the processor time, and which key it was. Then the
// Math calculator's parser on the longest numbers its box holds (32,767
// characters: decimal digits, and hexadecimal and binary ones), evaluated.
//
//   QT_QPA_PLATFORM=offscreen build/bin/longnumberbench [stop-ms] [reader...]
//
// A typing stops at a key that takes more than stop-ms of processor time
// (default 10000): such a key is printed with "stopped". Readers named after
// it (ps1, plot:leftHighSB...) are the only ones typed into.

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "longnumbers.h"
#include "qtmathparser.h"

int main(int argc, char **argv)
{
    QuarvelFixture::prepareEnvironment();
    QApplication app(argc, argv);
    const double stopMs = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 10000.0;
    QTemporaryDir folder;
    double slowest = 0;
    QString slowestAt;
    std::printf("%-22s %-24s %10s %12s  %s\n", "reader", "text", "clock ms", "processor ms", "slowest key");
    QStringList readers = QCoreApplication::arguments().mid(2);
    if (readers.isEmpty())
        readers = LongNumbers::readers();
    for (const QString &reader : readers) {
        QWidget *w = LongNumbers::reach(reader, folder.path());
        if (!w) {
            std::printf("%-22s not found\n", qPrintable(reader));
            continue;
        }
        for (const auto &[name, text] : LongNumbers::texts()) {
            LongNumbers::type(w, QStringLiteral("2"), true, stopMs);
            const LongNumbers::KeyTimes t = LongNumbers::type(w, text, true, stopMs);
            std::printf("%-22s %-24s %10.2f %12.2f  %s%s\n", qPrintable(reader), qPrintable(name), t.clockMs,
                        t.processorMs, qPrintable(t.key.left(24)), t.stopped ? " (stopped)" : "");
            std::fflush(stdout);
            if (t.processorMs > slowest) {
                slowest = t.processorMs;
                slowestAt = reader + ", " + name;
            }
        }
    }
    std::printf("slowest key: %.2f ms of processor time (%s)\n", slowest, qPrintable(slowestAt));

    // (exponents are no part of the parser's numbers: "1e-5" is refused)
    const QVector<std::pair<QString, QString>> expressions = {
        {"32,767 digits", QString(32767, '7')},
        {"0 in 32,767 characters", QString("0.") + QString(32765, '0')},
        {"hex, 32,762 digits", "hex(" + QString(32762, 'F') + ")"},
        {"bin, 32,762 digits", "bin(" + QString(32762, '1') + ")"},
        {"1e-99999999", "1e-99999999"},
    };
    QtMathParser parser(true);
    for (const auto &[name, text] : expressions) {
        QElapsedTimer clock;
        clock.start();
        const std::clock_t start = std::clock();
        bool ok = false;
        const double v = parser.evaluate(text, &ok);
        const double processorMs = double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
        std::printf("%-22s %-24s %10.2f %12.2f  %s\n", "calculator parser", qPrintable(name), clock.nsecsElapsed() / 1e6,
                    processorMs, ok ? qPrintable(QString::number(v, 'g', 6)) : qPrintable(parser.lastError().left(40)));
    }
    return 0;
}
