#pragma once
// Shared checks of the form tests of these sub-tabs. The form is built on a bare
// widget, as its set-up step leaves it: the main window's start-up later fills
// or hides some of these widgets (diode list, noise rows, LM317 warning), which
// is not what these tables describe.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBox>
#include <QtTest>

#include "formtables.h"

namespace PageCheck {

using namespace FormTables;

// Tables --------------------------------------------------------------------

// name, geometry within its parent
inline void geometryColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
}
inline void geo(const char *name, int x, int y, int w, int h)
{
    QTest::newRow(name) << QString::fromLatin1(name) << QRect(x, y, w, h);
}

// name, picture size (the picture is rendered from its source at this size)
inline void pictureColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QSize>("size");
}
inline void pic(const char *label, const char *resource, int w, int h)
{
    QTest::newRow(label) << QString::fromLatin1(label) << QString::fromLatin1(resource) << QSize(w, h);
}

} // namespace PageCheck

#define CHECK_GEOMETRY()                                                             \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(QRect, geometry);                                                     \
        FIND_OR_FAIL(QWidget, w, name);                                              \
        QCOMPARE(w->geometry(), geometry);                                           \
    } while (0)

// A picture label shows its picture, and the embedded picture has the size the
// page was laid out for.
#define CHECK_PICTURE()                                                              \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(QString, resource);                                                   \
        QFETCH(QSize, size);                                                         \
        const QPixmap source(QStringLiteral(":/Quarvel/images/") + resource);        \
        QVERIFY2(!source.isNull(), qPrintable(resource));                            \
        QCOMPARE(source.size(), size);                                               \
        if (!name.startsWith(QLatin1Char('-'))) {                                    \
            FIND_OR_FAIL(QLabel, label, name);                                       \
            const QPixmap shown = label->pixmap(Qt::ReturnByValue);                  \
            QCOMPARE(shown.size(), size);                                            \
            QVERIFY(label->text().isEmpty());                                        \
        }                                                                            \
    } while (0)
