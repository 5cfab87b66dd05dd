#pragma once
// What the tests of this folder read and set of a number box, whole or
// decimal, and the window they type into.

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

inline bool isNumberBox(const QObject *o)
{
    return qobject_cast<const QSpinBox *>(o) || qobject_cast<const QDoubleSpinBox *>(o);
}

// (a box of its own kind, a plot's range box, by its value property)
inline double valueOf(const QAbstractSpinBox *box)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->value();
    if (auto *whole = qobject_cast<const QSpinBox *>(box))
        return whole->value();
    return box->property("value").toDouble();
}

inline void setValueOf(QAbstractSpinBox *box, double v)
{
    if (auto *decimal = qobject_cast<QDoubleSpinBox *>(box))
        decimal->setValue(v);
    else
        qobject_cast<QSpinBox *>(box)->setValue(static_cast<int>(v));
}

// The limits; a box of its own kind (a plot's range box takes any double) is
// read from -1e9 to 1e9.
inline double minimumOf(const QAbstractSpinBox *box)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->minimum();
    if (auto *whole = qobject_cast<const QSpinBox *>(box))
        return whole->minimum();
    return -1e9;
}

inline double maximumOf(const QAbstractSpinBox *box)
{
    if (auto *decimal = qobject_cast<const QDoubleSpinBox *>(box))
        return decimal->maximum();
    if (auto *whole = qobject_cast<const QSpinBox *>(box))
        return whole->maximum();
    return 1e9;
}

// The window shown and active, so that keys move the focus as they do for a
// user.
inline bool activeWindow(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}
