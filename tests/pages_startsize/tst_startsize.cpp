// The pages as a user first sees them: the real window at its start size, each
// page brought to the front in turn. Side-list titles and the items of every
// list read whole, reference charts fit their pane, inputs placed over a
// drawing stay on it, frames stay inside their page, and the op-amp page's top
// row keeps its place whatever configuration is chosen.

#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolBox>
#include <QTabWidget>
#include <QToolBox>

#include "pages/boxtext.h"
#include "quarvelfixture.h"
#include "bringtofront.h"
#include "otherwindows.h"
#include "windowfit.h"
#include "quarvelform.h"

using QuarvelFixture::window;

namespace {

Ui_QuarvelClass &ui()
{
    return window().ui;
}

// Where the label paints its picture: the pixmap's rectangle placed in the
// label by its alignment (the pictures here are drawn unscaled).
QRect drawnPicture(const QLabel *label)
{
    const QSize size = label->pixmap(Qt::ReturnByValue).size();
    const QRect box = label->contentsRect();
    const Qt::LayoutDirection direction = label->layoutDirection();
    return QStyle::alignedRect(direction, QStyle::visualAlignment(direction, label->alignment()), size, box)
        .translated(label->pos());
}

// The items of a list that do not read whole where the list shows its chosen
// item: the item's text (after its icon) wider than the field beside the arrow,
// less the pixel the label keeps free on either side. Each named with the list
// and the room.
QStringList itemsCut(const QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.iconSize = box->iconSize();
    option.subControls = QStyle::SC_All;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const int room = field.width() - 2;
    const QFontMetrics metrics(box->font());
    QStringList cut;
    for (int i = 0; i < box->count(); ++i) {
        const QString text = box->itemText(i);
        // the text's advance, or its ink where that reaches further
        int needed = qMax(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
        if (!box->itemIcon(i).isNull())
            needed += box->iconSize().width() + 4;
        if (needed > room)
            cut << QStringLiteral("%1/%2 \"%3\": %4 px in %5 px (the list %6 px wide)")
                       .arg(box->window()->objectName(), box->objectName(), text)
                       .arg(needed)
                       .arg(room)
                       .arg(box->width());
    }
    return cut;
}

} // namespace

class StartSizeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sideListTitlesReadWhole_data();
    void sideListTitlesReadWhole();
    void codeChartsFitTheirPane_data();
    void codeChartsFitTheirPane();
    void equationPicturesFitTheirPane_data();
    void equationPicturesFitTheirPane();
    void inputsStayOnTheDrawing_data();
    void inputsStayOnTheDrawing();
    void framesStayInsideTheirPage_data();
    void framesStayInsideTheirPage();
    void opAmpTopRowKeepsItsPlace();
    void ohmTextsInPlaceOfNumbersReadWhole_data();
    void ohmTextsInPlaceOfNumbersReadWhole();
    void listItemsReadWhole();
};

void StartSizeTest::initTestCase()
{
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

// Every side list of the window: the tool boxes beside the calculator pages and
// the equation lists of the BJT and JFET pages.
void StartSizeTest::sideListTitlesReadWhole_data()
{
    QTest::addColumn<QString>("list");
    QStringList names;
    for (const QToolBox *box : window().findChildren<QToolBox *>())
        names << box->objectName();
    names.sort();
    QCOMPARE(names.size(), 15);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

// A tool box draws each title in its button, cut with "…" where the button is
// too narrow: measured the way the style lays the title out.
void StartSizeTest::sideListTitlesReadWhole()
{
    QFETCH(QString, list);
    auto *box = window().findChild<QToolBox *>(list);
    QVERIFY(box);
    bringToFront(box->widget(0));
    QCoreApplication::processEvents();
    const auto buttons = box->findChildren<QAbstractButton *>();
    QCOMPARE(buttons.size(), box->count());
    for (const QAbstractButton *button : buttons) {
        QStyleOptionToolBox option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_ToolBoxTabContents, &option, button);
        // the style keeps 4 px before the title and 8 px after it
        const int room = contents.width() - 12;
        QVERIFY2(button->fontMetrics().horizontalAdvance(option.text) <= room,
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(option.text)
                                .arg(button->fontMetrics().horizontalAdvance(option.text)).arg(room)));
    }
}

void StartSizeTest::codeChartsFitTheirPane_data()
{
    QTest::addColumn<QString>("pane");
    QTest::newRow("colour code") << "resScroll1";
    QTest::newRow("3 and 4 digit codes") << "resScroll3";
    QTest::newRow("EIA-96 codes") << "resScroll4";
}

// The charts may be taller than their pane, never wider: nothing of them hides
// behind a sideways scroll bar.
void StartSizeTest::codeChartsFitTheirPane()
{
    QFETCH(QString, pane);
    auto *area = window().findChild<QScrollArea *>(pane);
    QVERIFY(area);
    bringToFront(area);
    QCoreApplication::processEvents();
    QVERIFY(area->isVisible());
    auto *chart = area->widget()->findChild<QLabel *>();
    QVERIFY(chart && !chart->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
    QVERIFY(!area->horizontalScrollBar()->isVisible());
}

void StartSizeTest::equationPicturesFitTheirPane_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("pane");
    QTest::addColumn<bool>("laptop"); // the window opened on 1366 x 768 with a 40 px panel, the log open
    const char *const lists[][3] = {{"BJT DC", "bjtEquationToolBoxDC", "equationDcScrollArea"},
                                    {"BJT AC", "bjtEquationToolBoxAC", "equationAcScrollArea"},
                                    {"FET DC", "fetEquationToolBoxDC", "equationDcFetScrollArea"},
                                    {"FET AC", "fetEquationToolBoxAC", "equationAcFetScrollArea"}};
    for (bool laptop : {false, true}) {
        for (const auto &row : lists)
            QTest::newRow(qPrintable(QString::fromLatin1(row[0]) + (laptop ? ", laptop, log open" : "")))
                << row[1] << row[2] << laptop;
    }
}

// The equation lists are wide enough for their titles and leave their
// pictures room: every picture of a list shows whole across its pane. Also in
// the lower window of a laptop screen with the log open, where the page
// scrolls down and its scroll bar takes of the width (the JFET AC pictures
// were 10 px wider than their pane there).
void StartSizeTest::equationPicturesFitTheirPane()
{
    QFETCH(QString, list);
    QFETCH(QString, pane);
    QFETCH(bool, laptop);
    Quarvel &w = window();
    struct StartState // put back for the tests that follow, however this one ends
    {
        Quarvel &w;
        QSize size = w.size();
        bool logShown = !w.ui.logStackedWidget->isHidden();
        ~StartState()
        {
            w.ui.logStackedWidget->setVisible(logShown);
            w.resize(size);
            QCoreApplication::processEvents();
        }
    } startState{w};
    if (laptop) {
        w.resize(ScreenFit::sizeOnScreen(QSize(925, 979), w.minimumSizeHint(), QRect(0, 0, 1366, 728), QMargins()));
        w.logPrint("a report line");
    }
    auto *box = w.findChild<QToolBox *>(list);
    auto *area = w.findChild<QScrollArea *>(pane);
    QVERIFY(box && area);
    bringToFront(box->widget(0));
    for (int item = 0; item < box->count(); ++item) {
        box->setCurrentIndex(item);
        QCoreApplication::processEvents();
        QVERIFY(area->isVisible());
        QVERIFY(!area->widget()->findChild<QLabel *>()->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY2(area->horizontalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("\"%1\" scrolls sideways by %2 px")
                                .arg(box->itemText(item)).arg(area->horizontalScrollBar()->maximum())));
    }
    box->setCurrentIndex(0);
}

void StartSizeTest::inputsStayOnTheDrawing_data()
{
    QTest::addColumn<QString>("canvas");
    QTest::addColumn<QString>("picture");
    QTest::newRow("zener supply") << "zenerWidget" << "zenerPixmap";
    QTest::newRow("BJT single stage") << "bjt3" << "bjt1Pixmap";
    QTest::newRow("BJT differential") << "bjt2_2" << "bjt2Pixmap";
    QTest::newRow("BJT cascode") << "bjt31" << "bjt3Pixmap";
    QTest::newRow("BJT switch") << "bjt4" << "bjt4Pixmap";
}

// Every input placed over a drawing lies wholly on its white sheet: on the
// drawn picture, or on a canvas that is painted white all over.
void StartSizeTest::inputsStayOnTheDrawing()
{
    QFETCH(QString, canvas);
    QFETCH(QString, picture);
    auto *page = window().findChild<QWidget *>(canvas);
    auto *label = window().findChild<QLabel *>(picture);
    QVERIFY(page && label);
    bringToFront(page);
    QCoreApplication::processEvents();
    QVERIFY(page->isVisible());
    const bool whiteCanvas = page->autoFillBackground() && page->palette().color(QPalette::Window) == Qt::white;
    const QRect sheet = whiteCanvas ? page->rect() : drawnPicture(label);
    for (QWidget *child : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // (a row whose fields are all hidden shrinks to nothing)
        if (child == label || !child->isVisible() || child->geometry().isEmpty())
            continue;
        QVERIFY2(sheet.contains(child->geometry()),
                 qPrintable(QStringLiteral("%1 at (%2, %3, %4 x %5) leaves the drawing")
                                .arg(child->objectName())
                                .arg(child->x()).arg(child->y()).arg(child->width()).arg(child->height())));
    }
}

void StartSizeTest::framesStayInsideTheirPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("LM317") << "lm317widget";
}

// An absolutely placed frame that reaches past its page loses its border.
void StartSizeTest::framesStayInsideTheirPage()
{
    QFETCH(QString, page);
    auto *w = window().findChild<QWidget *>(page);
    QVERIFY(w);
    bringToFront(w);
    QCoreApplication::processEvents();
    for (QWidget *child : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QVERIFY2(w->rect().contains(child->geometry()), qPrintable(child->objectName()));
}

// Choosing a configuration changes the schematic and shows or hides the second
// input group; the row with the op-amp and its supply stays where it was.
void StartSizeTest::opAmpTopRowKeepsItsPlace()
{
    QWidget *const row[] = {ui().opampSelectLB, ui().opampSelectCB, ui().opampShowSettingsTB,
                            ui().opampSupplyLB, ui().opampSupply, ui().opampSupplyUnitLB};
    bringToFront(ui().opAmp);
    QCoreApplication::processEvents();
    QList<int> first;
    for (int configuration = 0; configuration < 4; ++configuration) {
        ui().opAmpIndex->setCurrentIndex(configuration);
        QCoreApplication::processEvents();
        QList<int> xs;
        for (QWidget *w : row)
            xs << w->mapTo(ui().opampWidget, QPoint()).x();
        if (configuration == 0)
            first = xs;
        else
            QVERIFY2(xs == first, qPrintable(QStringLiteral("configuration %1").arg(configuration)));
    }
    ui().opAmpIndex->setCurrentIndex(0);
}

void StartSizeTest::ohmTextsInPlaceOfNumbersReadWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    for (const char *box : {"ohmVolt", "ohmAmp", "ohmOhm", "ohmPower"})
        for (const char *text : {"not computable", "out of range"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(box), QLatin1String(text))))
                << QString::fromLatin1(box) << QString::fromLatin1(text);
}

// A result box of Ohm's law shows "not computable" or "out of range" in place
// of a figure: the text reads whole in the box, not cut at its start.
void StartSizeTest::ohmTextsInPlaceOfNumbersReadWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    auto *spin = window().findChild<QDoubleSpinBox *>(box);
    QVERIFY(spin);
    bringToFront(spin);
    QCoreApplication::processEvents();
    {
        const QSignalBlocker quiet(spin);
        boxtext::markBox(spin, text);
    }
    QCoreApplication::processEvents();
    auto *edit = spin->findChild<QLineEdit *>();
    QVERIFY(edit);
    QCOMPARE(edit->text(), text);
    // the line edit keeps 2 px free on each side of its text
    const int room = edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() - 4;
    const int needed = edit->fontMetrics().horizontalAdvance(text);
    {
        const QSignalBlocker quiet(spin);
        boxtext::forgetMark(spin);
        spin->setValue(1.0);
    }
    QVERIFY2(needed <= room, qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room)));
}

// Every item of every list of the window, its dialogs and a plot window reads
// whole in the list, at the width the list stands at on its page: unit lists
// of 40 px left 15 px for their text, and "KΩ" (16 px), "MΩ", "mΩ" and "mV"
// (17 px) lost their right edge ("KΩ" read "KC").
void StartSizeTest::listItemsReadWhole()
{
    QStringList cut;
    int lists = 0;
    for (QComboBox *box : window().findChildren<QComboBox *>()) {
        bringToFront(box);
        // a row its page hides (the series bias, a beam section's wall) is
        // shown as the page shows it
        QList<QWidget *> shown;
        for (QWidget *w = box; w != &window(); w = w->parentWidget())
            if (w->isHidden())
                shown << w;
        for (QWidget *w : shown)
            w->show();
        QCoreApplication::processEvents();
        QVERIFY2(box->isVisible(), qPrintable(box->objectName()));
        ++lists;
        cut << itemsCut(box);
        for (QWidget *w : shown)
            w->hide();
    }
    OtherWindows others(&window(), QStringLiteral("lists"));
    for (QWidget *w : others.all()) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        for (const QComboBox *box : w->findChildren<QComboBox *>()) {
            ++lists;
            cut << itemsCut(box);
        }
        w->hide();
    }
    QVERIFY(lists > 100);
    for (const QString &item : cut)
        qInfo("%s", qPrintable(item));
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 items of %2 lists cut").arg(cut.size()).arg(lists)));
}

QTEST_MAIN(StartSizeTest)
#include "tst_startsize.moc"
