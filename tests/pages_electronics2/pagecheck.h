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

#include "quarvelfixture.h"

namespace PageCheck {

inline QuarvelFixture::BareForm &form()
{
    return QuarvelFixture::bareForm();
}

template <typename T>
T *find(const QString &name)
{
    return form().host.findChild<T *>(name);
}

#define FIND_OR_FAIL(T, var, name)                                                   \
    T *var = PageCheck::find<T>(name);                                               \
    QVERIFY2(var, qPrintable(QStringLiteral("no %1 named %2").arg(QLatin1String(#T), name)))

inline const Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter;

// Tables --------------------------------------------------------------------

inline void doubleSpinColumns()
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

inline void intSpinColumns()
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

inline void comboColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");
}
inline void cmb(const char *name, const QStringList &items, int index)
{
    QTest::newRow(name) << QString::fromLatin1(name) << items << index;
}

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

// Shared unit lists: the calculators pick their factors by these positions.
inline QStringList mmMil() { return {"mm", "mil"}; }
inline QStringList mmCmInch() { return {"mm", "cm", "inch"}; }
inline QStringList picoVolt() { return {"pV", "nV", "uV", "mV", "V", "KV"}; }
inline QStringList femtoAmp() { return {"fA", "pA", "nA", "uA", "mA", "A"}; }
inline QStringList milliOhm()
{
    return {QStringLiteral("m\u03a9"), QStringLiteral("\u03a9"), QStringLiteral("K\u03a9"), QStringLiteral("M\u03a9")};
}
inline QStringList picoFarad() { return {"pF", "nF", "uF", "mF", "F"}; }
inline QStringList dielectrics()
{
    return {"Air", "Polyethylene - cellular foam", "Polyethylene - solid (PE)", "Polytetrafluoroethylene (PTFE)",
            "Cellular Polytetrafluoroethylene (PTFE)", "Fluorinated Ethylene Propylene (FEP)",
            "Cellular Fluorinated Ethylene Propylene (FEP)", "Butyl rubber", "Silicone rubber at 4GHz"};
}

// Helpers -------------------------------------------------------------------

inline QStringList comboItems(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

inline QStringList toolBoxPages(const QToolBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->widget(i)->objectName();
    return out;
}

inline QStringList toolBoxTitles(const QToolBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

inline QStringList stackPages(const QStackedWidget *stack)
{
    QStringList out;
    for (int i = 0; i < stack->count(); ++i)
        out << stack->widget(i)->objectName();
    return out;
}

// Grid cell (row, column, row span, column span) of a widget in its grid layout.
inline QList<int> gridCell(QGridLayout *grid, QWidget *w)
{
    const int i = grid->indexOf(w);
    if (i < 0)
        return {};
    int r, c, rs, cs;
    grid->getItemPosition(i, &r, &c, &rs, &cs);
    return {r, c, rs, cs};
}

// The named widgets in keyboard focus order (creation order), as they come.
inline QStringList focusOrder(QWidget *root, const QStringList &names)
{
    QStringList out;
    QWidget *w = root;
    do {
        w = w->nextInFocusChain();
        if (names.contains(w->objectName()) && !out.contains(w->objectName()))
            out << w->objectName();
    } while (w != root);
    return out;
}

// Every spin box under the page shows its number at the right.
inline void checkSpinAlignment(const QString &page)
{
    QWidget *root = find<QWidget>(page);
    QVERIFY2(root, qPrintable(page));
    const auto boxes = root->findChildren<QAbstractSpinBox *>();
    QVERIFY(!boxes.isEmpty());
    for (const QAbstractSpinBox *box : boxes)
        QVERIFY2(box->alignment() == rightAligned, qPrintable(box->objectName()));
}

} // namespace PageCheck

// Bodies of the table tests; each runs in a test function whose data function
// used the matching columns.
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
    } while (0)

#define CHECK_COMBO()                                                                \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(QStringList, items);                                                  \
        QFETCH(int, index);                                                          \
        FIND_OR_FAIL(QComboBox, box, name);                                          \
        QCOMPARE(PageCheck::comboItems(box), items);                                 \
        QCOMPARE(box->currentIndex(), index);                                        \
    } while (0)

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
