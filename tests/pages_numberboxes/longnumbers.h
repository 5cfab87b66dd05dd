#pragma once
// Numbers of any length, with exponents of any size, typed into every kind of
// number reader of the program as a user types them: key by key, a long one
// pasted whole but for its last key, then Tab. What tst_longnumbers checks
// and longnumberbench prints: the time of the slowest key, on the clock and
// in processor time (a busy machine moves the first, not the second).

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QtTest>

#include <ctime>
#include <utility>

#include "bringtofront.h"
#include "plot/dataplot.h"
#include "quarvelfixture.h"
#include "sineplot.h"
#include "typing.h"

namespace LongNumbers {

// The texts, by name. The zeros are 0 in every box whose range holds 0 (but
// "0.000...", a decimal mark, in a whole-number box); the others lie past
// every bound a box has, or below its decimals.
inline QVector<std::pair<QString, QString>> texts()
{
    return {
        {"0e-9999999", "0e-9999999"},
        {"-0e-999999999", "-0e-999999999"},
        {"1e-99999999", "1e-99999999"},
        {"-1e-99999999", "-1e-99999999"},
        {"1e99999999", "1e99999999"},
        {"0 in 32,767 characters", QString("0.") + QString(32765, '0')},
        {"32,767 digits", QString(32767, '7')},
        {"32,766 digits and a letter", QString(32766, '7') + "x"},
    };
}

inline bool isZero(const QString &textName)
{
    return textName.startsWith(QLatin1Char('0')) || textName.startsWith(QLatin1String("-0"));
}

// The readers, by the object name of the box or field typed into: four
// converters' boxes whose range starts at 0 (Pa, K, mW, km) and the weight
// page's, a whole-number box (the wire's temperature, from -273) and a
// decimal box of other pages (Ohm's law, volts), the photon page's energy
// field, the numerical bases' input, and the plot window's range box and
// calibration box, marked "plot:".
inline QStringList readers()
{
    return {"ps1",        "tempKelvin", "pc1",        "lengthCnvMks_1",  "wmIn",
            "wireParameterTemp",  "ohmVolt",    "photEnergy", "baseNumSrc",
            "plot:leftHighSB",    "plot:horCalibrationSB"};
}

// The reader of that name, in front and ready for keys; the plot window is
// opened from a file of `folder` the first time. Null when it is missing.
inline QWidget *reach(const QString &reader, const QString &folder)
{
    if (reader.startsWith(QLatin1String("plot:"))) {
        static QPointer<DataPlot> plot;
        if (!plot)
            plot = openSinePlot(folder);
        if (!plot)
            return nullptr;
        plot->show();
        plot->activateWindow();
        if (!QTest::qWaitForWindowActive(plot))
            return nullptr;
        return plot->findChild<QWidget *>(reader.mid(5));
    }
    Quarvel &window = QuarvelFixture::window();
    QWidget *w = window.findChild<QWidget *>(reader);
    if (!w)
        return nullptr;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    bringToFront(w);
    return w;
}

// The time of the slowest key of a typing, and which key it was.
struct KeyTimes
{
    double clockMs = 0;       // on the clock
    double processorMs = 0;   // in processor time
    QString key;              // "Ctrl+V", "Tab", or the text typed up to and with that key
    bool stopped = false;     // a key took longer than the typing allowed: the rest not typed
};

// One key (or a key with modifiers) to w's focus widget, and the events it
// posts, timed.
template <typename Press>
inline void timedKey(KeyTimes &times, const QString &name, Press press)
{
    QElapsedTimer clock;
    clock.start();
    const std::clock_t start = std::clock();
    press();
    QApplication::processEvents();
    const double processorMs = double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
    const double clockMs = clock.nsecsElapsed() / 1e6;
    if (processorMs >= times.processorMs) {
        times.processorMs = processorMs;
        times.clockMs = clockMs;
        times.key = name;
    }
}

// The keys of one typing: a click into w, Ctrl+A, the text (its last key
// typed alone, all before it key by key when it is short and pasted with
// Ctrl+V when it is long), then Tab when `leave`. The typing stops at the
// first key that takes more than stopAboveMs of processor time.
inline KeyTimes type(QWidget *w, const QString &text, bool leave, double stopAboveMs)
{
    KeyTimes times;
    QWidget *edit = w;
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
        edit = spin->findChild<QLineEdit *>();
    QTest::mouseClick(edit, Qt::LeftButton);
    selectAllKey(w);
    const auto over = [&times, stopAboveMs] {
        times.stopped = times.processorMs > stopAboveMs;
        return times.stopped;
    };
    const int last = text.size() - 1;
    if (text.size() > 64) {
        QApplication::clipboard()->setText(text.left(last));
        timedKey(times, QStringLiteral("Ctrl+V"), [w] { QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); });
        if (over())
            return times;
    } else {
        for (int i = 0; i < last; ++i) {
            timedKey(times, text.left(i + 1), [w, &text, i] { QTest::keyClicks(w, text.mid(i, 1)); });
            if (over())
                return times;
        }
    }
    timedKey(times, text.size() > 64 ? QStringLiteral("the last key") : text,
             [w, &text, last] { QTest::keyClicks(w, text.mid(last, 1)); });
    if (over() || !leave)
        return times;
    timedKey(times, QStringLiteral("Tab"), [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
    over();
    return times;
}

} // namespace LongNumbers
