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

#include "formtables.h"

namespace FormHost {

using namespace FormTables;

// Column sets under the names these tests use.
inline void doubleColumns() { doubleSpinColumns(); }
inline void intColumns() { intSpinColumns(); }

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
