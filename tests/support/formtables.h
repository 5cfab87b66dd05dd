#pragma once
// Table-driven checks of the main form, shared by the page tests. The form is the
// bare one (QuarvelFixture::bareForm): exactly as its set-up step leaves it.
// Each data function adds its columns with one of the *Columns() functions and
// its rows with the matching row function; the test function runs the CHECK_*
// macro of the same kind.

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBox>
#include <QtTest>

#include "quarvelfixture.h"
#include "windowfit.h"

namespace FormTables {

inline const Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter;

inline QuarvelFixture::BareForm &form()
{
    return QuarvelFixture::bareForm();
}

template <typename T>
T *find(const QString &name)
{
    return form().host.findChild<T *>(name);
}

// columns: name, minimum, maximum, decimals, step, value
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

// columns: name, minimum, maximum, step, value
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

// columns: name, items, index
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

// The unit lists many combo boxes share; the calculators pick their factors by
// these positions.
inline QStringList picoVolt() { return {"pV", "nV", "uV", "mV", "V", "KV"}; }
inline QStringList milliVolt() { return {"mV", "V", "KV"}; }
inline QStringList femtoAmp() { return {"fA", "pA", "nA", "uA", "mA", "A"}; }
inline QStringList milliOhm()
{
    return {QStringLiteral("m\u03a9"), QStringLiteral("\u03a9"), QStringLiteral("K\u03a9"), QStringLiteral("M\u03a9")};
}
inline QStringList mmInch() { return {"mm", "inch"}; }
inline QStringList mmInchAwg() { return {"mm", "inch", "AWG"}; }
inline QStringList mmMil() { return {"mm", "mil"}; }
inline QStringList mmCmInch() { return {"mm", "cm", "inch"}; }
inline QStringList hertz() { return {"Hz", "KHz", "MHz"}; }
inline QStringList picoFarad() { return {"pF", "nF", "uF", "mF", "F"}; }
inline QStringList dielectrics()
{
    return {"Air", "Polyethylene - cellular foam", "Polyethylene - solid (PE)", "Polytetrafluoroethylene (PTFE)",
            "Cellular Polytetrafluoroethylene (PTFE)", "Fluorinated Ethylene Propylene (FEP)",
            "Cellular Fluorinated Ethylene Propylene (FEP)", "Butyl rubber", "Silicone rubber at 4GHz"};
}

inline QStringList comboItems(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// An item of a side list: its widget's name, its title, and the page it shows
// in the stack beside the list (empty for a list without a stack).
struct SideItem
{
    QString item;
    QString title;
    QString page;
};

// What a side list of the form must hold, checked by widget, so that an item
// moved in the form with its page passes: exactly these items, each with its
// title; the stack beside it (when given) exactly their pages; the list opening
// on the item `start` and the stack on that item's page. Empty when all of it
// holds, else every difference, named.
inline QString sideListFaults(const QToolBox *box, const QStackedWidget *stack, const QList<SideItem> &items,
                              const QString &start)
{
    QStringList faults;
    QStringList named;
    QString startPage;
    for (const SideItem &s : items) {
        named << s.item;
        if (s.item == start)
            startPage = s.page;
        QWidget *w = box->findChild<QWidget *>(s.item);
        const int at = w ? box->indexOf(w) : -1;
        if (at < 0)
            faults << QStringLiteral("%1 has no item %2 (%3)").arg(box->objectName(), s.item, s.title);
        else if (box->itemText(at) != s.title)
            faults << QStringLiteral("the item %1 is titled \"%2\", not \"%3\"").arg(s.item, box->itemText(at), s.title);
    }
    for (int i = 0; i < box->count(); ++i)
        if (!named.contains(box->widget(i)->objectName()))
            faults << QStringLiteral("%1 holds the item %2 (%3) that it should not")
                          .arg(box->objectName(), box->widget(i)->objectName(), box->itemText(i));
    const QString opens = box->currentWidget() ? box->currentWidget()->objectName() : QStringLiteral("no item");
    if (opens != start)
        faults << QStringLiteral("%1 opens on %2, not %3").arg(box->objectName(), opens, start);
    if (stack) {
        QStringList held;
        for (int i = 0; i < stack->count(); ++i)
            held << PageScrollArea::pageOf(stack->widget(i))->objectName();
        QStringList pages;
        for (const SideItem &s : items) {
            pages << s.page;
            if (!held.contains(s.page))
                faults << QStringLiteral("%1 holds no page %2 for the item %3").arg(stack->objectName(), s.page, s.item);
        }
        for (const QString &page : held)
            if (!pages.contains(page))
                faults << QStringLiteral("%1 holds the page %2 that no item shows").arg(stack->objectName(), page);
        const QString shown =
            stack->currentWidget() ? PageScrollArea::pageOf(stack->currentWidget())->objectName() : QStringLiteral("no page");
        if (shown != startPage)
            faults << QStringLiteral("%1 opens on %2, not %3, the page of %4")
                          .arg(stack->objectName(), shown, startPage, start);
    }
    return faults.join(QStringLiteral("; "));
}

// The items prefix1, prefix2, ... of a list without a stack, with these titles.
inline QList<SideItem> numberedItems(const QString &prefix, const QStringList &titles)
{
    QList<SideItem> items;
    for (int i = 0; i < titles.size(); ++i)
        items.append({prefix + QString::number(i + 1), titles.at(i), QString()});
    return items;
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

// The picture checks take a label that must exist: a missing one (a null
// pointer, or no label of that name) fails the test, rather than reading as
// "no picture" and letting a check for an empty label pass.
inline const QLabel *requiredLabel(const QLabel *label, const QString &name = QString())
{
    if (!label) {
        const QString what = name.isEmpty() ? QStringLiteral("a label that does not exist")
                                            : QStringLiteral("no QLabel named %1").arg(name);
        QTest::qVerify(false, "label", qPrintable(QStringLiteral("picture check on %1").arg(what)), __FILE__,
                       __LINE__);
    }
    return label;
}

inline bool hasPicture(const QLabel *label)
{
    label = requiredLabel(label);
    return label && !label->pixmap(Qt::ReturnByValue).isNull();
}

inline bool hasPicture(const QString &name)
{
    const QLabel *label = requiredLabel(find<QLabel>(name), name);
    return label && !label->pixmap(Qt::ReturnByValue).isNull();
}

inline QSize pictureSize(const QLabel *label)
{
    label = requiredLabel(label);
    return label ? label->pixmap(Qt::ReturnByValue).size() : QSize();
}

inline QSize pictureSize(const QString &name)
{
    const QLabel *label = requiredLabel(find<QLabel>(name), name);
    return label ? label->pixmap(Qt::ReturnByValue).size() : QSize();
}

} // namespace FormTables

#define FIND_OR_FAIL(T, var, name)                                                   \
    T *var = FormTables::find<T>(name);                                              \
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
        QCOMPARE(box->alignment(), FormTables::rightAligned);                        \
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
        QCOMPARE(box->alignment(), FormTables::rightAligned);                        \
    } while (0)

#define CHECK_COMBO()                                                                \
    do {                                                                             \
        QFETCH(QString, name);                                                       \
        QFETCH(QStringList, items);                                                  \
        QFETCH(int, index);                                                          \
        FIND_OR_FAIL(QComboBox, box, name);                                          \
        QCOMPARE(FormTables::comboItems(box), items);                                \
        QCOMPARE(box->currentIndex(), index);                                        \
    } while (0)
