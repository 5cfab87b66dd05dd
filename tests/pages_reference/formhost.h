#pragma once
// The main form built on a bare widget, as its set-up step leaves it: the main
// window's start-up later fills lists, loads pages and disables some inputs,
// which is not what these tables describe. Plus the table columns and checks
// that the three form tests share.

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QtTest>

#include "quarvelfixture.h"

namespace FormHost {

inline QuarvelFixture::BareForm &form()
{
    return QuarvelFixture::bareForm();
}

template <typename T>
T *find(const QString &name)
{
    return form().host.findChild<T *>(name);
}

inline QStringList comboItems(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

inline QSize pictureSize(const QLabel *label)
{
    return label ? label->pixmap(Qt::ReturnByValue).size() : QSize();
}

// Columns of the double spin box tables: name, minimum, maximum, decimals, step, value.
inline void doubleColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("value");
}

inline void dbl(const char *name, double lo, double hi, int decimals, double step, double value)
{
    QTest::newRow(name) << QString::fromLatin1(name) << lo << hi << decimals << step << value;
}

// Columns of the integer spin box tables: name, minimum, maximum, step, value.
inline void intColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("value");
}

inline void integer(const char *name, int lo, int hi, int step, int value)
{
    QTest::newRow(name) << QString::fromLatin1(name) << lo << hi << step << value;
}

// Columns of the placement tables: name, parent, x, y, width, height.
inline void geometryColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
}

inline void geo(const char *name, const char *parent, int x, int y, int w, int h)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << QRect(x, y, w, h);
}

inline QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace FormHost

#define FIND_OR_FAIL(T, var, name)                                                   \
    T *var = FormHost::find<T>(name);                                                \
    QVERIFY2(var, qPrintable(QStringLiteral("no %1 named %2").arg(QLatin1String(#T), name)))

#define CHECK_DOUBLE_SPIN()                                                          \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(double, minimum);                                                     \
        QFETCH(double, maximum);                                                     \
        QFETCH(int, decimals);                                                       \
        QFETCH(double, step);                                                        \
        QFETCH(double, value);                                                       \
        FIND_OR_FAIL(QDoubleSpinBox, box, name);                                     \
        QCOMPARE(box->decimals(), decimals);                                         \
        QCOMPARE(box->minimum(), minimum);                                           \
        QCOMPARE(box->maximum(), maximum);                                           \
        QCOMPARE(box->singleStep(), step);                                           \
        QCOMPARE(box->value(), value);                                               \
        QCOMPARE(box->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter); \
    } while (0)

#define CHECK_INT_SPIN()                                                             \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(int, minimum);                                                        \
        QFETCH(int, maximum);                                                        \
        QFETCH(int, step);                                                           \
        QFETCH(int, value);                                                          \
        FIND_OR_FAIL(QSpinBox, box, name);                                           \
        QCOMPARE(box->minimum(), minimum);                                           \
        QCOMPARE(box->maximum(), maximum);                                           \
        QCOMPARE(box->singleStep(), step);                                           \
        QCOMPARE(box->value(), value);                                               \
        QCOMPARE(box->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter); \
    } while (0)

// A widget placed without a layout keeps its place and size on its container.
#define CHECK_GEOMETRY()                                                             \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(QString, parent);                                                     \
        QFETCH(QRect, geometry);                                                     \
        FIND_OR_FAIL(QWidget, w, name);                                              \
        QVERIFY(w->parentWidget());                                                  \
        QCOMPARE(w->parentWidget()->objectName(), parent);                           \
        QCOMPARE(w->geometry(), geometry);                                           \
    } while (0)
