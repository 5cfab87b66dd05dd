#pragma once
// Checks shared by the form tests of the electronics pages. The form is built on
// a bare widget, exactly as the set-up step leaves it: the main window's start-up
// later changes some of these widgets (hidden fields, op-amp limits), which is
// not what these tables describe.

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QSpinBox>
#include <QToolBox>
#include <QtTest>

#include "formtables.h"

namespace FormCheck {

using namespace FormTables;

// columns: name, parent, geometry (width and height -1: the container sizes
// itself to its row, only its position is fixed)
inline void geometryColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
}

inline void geo(const char *name, const char *parent, int x, int y, int w = -1, int h = -1)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent) << QRect(x, y, w, h);
}


} // namespace FormCheck

// A fixed-position container keeps its place on its canvas; one that sizes
// itself to its row (SetFixedSize) is checked for its position only.
#define CHECK_GEOMETRY()                                                             \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(QString, parent);                                                     \
        QFETCH(QRect, geometry);                                                     \
        FIND_OR_FAIL(QWidget, w, name);                                              \
        QVERIFY(w->parentWidget());                                                  \
        QCOMPARE(w->parentWidget()->objectName(), parent);                           \
        if (w->layout())                                                             \
            w->layout()->activate();                                                 \
        QCOMPARE(w->pos(), geometry.topLeft());                                      \
        if (geometry.width() >= 0)                                                   \
            QCOMPARE(w->size(), geometry.size());                                    \
    } while (0)
