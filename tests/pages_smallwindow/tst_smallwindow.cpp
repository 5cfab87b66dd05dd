// The window on a 1366 x 768 laptop screen (about 1280 x 700 left for the window
// once a panel and a title bar are taken). At that size with a report in the log
// pane, every page is walked: each input and result is whole inside the window,
// or inside a scroll area that brings it whole into view; nothing is cut off by
// its container without a scroll bar to reach it. The log keeps four lines.

#include <QtTest>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBox>

#include "bringtofront.h"
#include "quarvelfixture.h"
#include "windowfit.h"
#include "quarvelform.h"

using QuarvelFixture::window;

Q_DECLARE_METATYPE(QMargins)

namespace {

const QSize laptopWindow(1280, 700);


// Inputs and results: what a user types into, chooses, ticks or reads, named
// in the form (the parts inside a spin box or combo box are the box).
bool isInputOrResult(QWidget *w)
{
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget()))
        return false;
    return qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)
        || qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QLabel *>(w)
        || qobject_cast<QAbstractButton *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w)
        || qobject_cast<QAbstractScrollArea *>(w);
}

QRect inWindow(const QWidget *w, const QRect &r)
{
    return QRect(w->mapTo(&window(), r.topLeft()), r.size());
}

// Brings w into view as a user would, scrolling every scroll area around it
// (inner ones first), then checks that each container up to the window shows
// it whole. A widget larger than a scroll area's view passes that area when the
// area scrolls in that direction (its part in view goes on up the chain).
QString unreachable(QWidget *w)
{
    // (QScrollArea::ensureWidgetVisible brings only the text cursor of a box
    // into view; the whole box is wanted.)
    for (QWidget *a = w->parentWidget(); a; a = a->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(a); area && area->widget()) {
            const QRect r(w->mapTo(area->widget(), QPoint()), w->size());
            area->ensureVisible(r.right(), r.bottom(), 1, 1);
            area->ensureVisible(r.left(), r.top(), 0, 0);
        }
    QRect shown = inWindow(w, w->rect());
    for (QWidget *a = w->parentWidget(); a; a = a->parentWidget()) {
        const QRect box = inWindow(a, a->rect());
        if (box.contains(shown))
            continue;
        auto *area = qobject_cast<QAbstractScrollArea *>(a->parentWidget());
        if (area && area->viewport() == a) {
            const bool tooWide = shown.width() > box.width();
            const bool tooHigh = shown.height() > box.height();
            const bool scrollsAcross = area->horizontalScrollBar()->isVisible()
                && area->horizontalScrollBar()->maximum() > 0;
            const bool scrollsDown = area->verticalScrollBar()->isVisible() && area->verticalScrollBar()->maximum() > 0;
            const bool fitsAcross = box.left() <= shown.left() && shown.right() <= box.right();
            const bool fitsDown = box.top() <= shown.top() && shown.bottom() <= box.bottom();
            if ((fitsAcross || (tooWide && scrollsAcross)) && (fitsDown || (tooHigh && scrollsDown))) {
                shown &= box;
                continue;
            }
        }
        return QStringLiteral("%1 (%2, %3, %4 x %5 in the window) is cut by %6 (%7, %8, %9 x %10)")
            .arg(w->objectName())
            .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
            .arg(a->objectName().isEmpty() ? QLatin1String(a->metaObject()->className()) : a->objectName())
            .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    }
    return QString();
}

// The views a page shows in turn: the page itself, and each item of a tool box
// on it whose items hold content of their own.
void checkPageInView(QWidget *page, QStringList &faults, int &checked)
{
    QList<QWidget *> widgets = page->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0 || !isInputOrResult(w))
            continue;
        ++checked;
        const QString fault = unreachable(w);
        if (!fault.isEmpty())
            faults << fault;
    }
}

} // namespace

class SmallWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void sizeOnScreen_data();
    void sizeOnScreen();
    void opensInsideTheScreen();
    void shrinksToTheLaptopSize();
    // (before the divider is moved: the log as it first opens)
    void noPageScrollsSideways_data();
    void noPageScrollsSideways();
    void logKeepsFourLines();
    void everyInputAndResultCanBeReached_data();
    void everyInputAndResultCanBeReached();
};

void SmallWindowTest::sizeOnScreen_data()
{
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("expected");
    // 768 - a 27 px panel = 741 free; a 30 px title bar and 1 px borders take
    // 32 of it: 709 px left for the window.
    QTest::newRow("laptop screen") << QSize(925, 979) << QSize(926, 400) << QRect(0, 27, 1366, 741)
                                   << QMargins(1, 30, 1, 1) << QSize(926, 710);
    QTest::newRow("large screen keeps the start size")
        << QSize(926, 979) << QSize(926, 400) << QRect(0, 0, 1920, 1050) << QMargins(1, 30, 1, 1)
        << QSize(926, 979);
    QTest::newRow("narrow screen stops at the minimum")
        << QSize(925, 979) << QSize(926, 400) << QRect(0, 0, 800, 300) << QMargins(0, 0, 0, 0) << QSize(926, 400);
    QTest::newRow("exactly fits") << QSize(925, 979) << QSize(926, 400) << QRect(100, 0, 927, 1010)
                                  << QMargins(1, 30, 0, 0) << QSize(926, 979);
}

void SmallWindowTest::sizeOnScreen()
{
    QFETCH(QSize, wanted);
    QFETCH(QSize, minimum);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, expected);
    QCOMPARE(ScreenFit::sizeOnScreen(wanted, minimum, available, frame), expected);
}

// The offscreen screen (800 x 600 free) is lower than the start size: the window
// is made to fit its height before it is first shown.
void SmallWindowTest::opensInsideTheScreen()
{
    Quarvel &w = window();
    QVERIFY(!w.isVisible());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(available.height() < 979, "the test needs a screen lower than the start size");
    ScreenFit::fitToScreen(&w);
    QVERIFY2(w.height() <= available.height(), qPrintable(QStringLiteral("%1 px tall").arg(w.height())));
    QVERIFY(w.height() >= w.minimumSizeHint().height());
    QVERIFY(w.width() <= qMax(available.width(), w.minimumSizeHint().width()));
}

// With a report in the log pane the window can be made 1280 x 700.
void SmallWindowTest::shrinksToTheLaptopSize()
{
    Quarvel &w = window();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.logPrint("a report line");
    QVERIFY(w.ui.logStackedWidget->isVisible());
    w.resize(laptopWindow);
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), laptopWindow);
    QVERIFY2(w.minimumSizeHint().height() <= laptopWindow.height(),
             qPrintable(QStringLiteral("the window cannot be lower than %1 px").arg(w.minimumSizeHint().height())));
}

// However far the divider is pulled down, four lines of the report stay in view.
void SmallWindowTest::logKeepsFourLines()
{
    Quarvel &w = window();
    w.resize(laptopWindow);
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), laptopWindow);
    QPlainTextEdit *log = w.ui.outputLog;
    const int lineHeight = log->fontMetrics().lineSpacing();
    auto *splitter = qobject_cast<QSplitter *>(w.ui.logStackedWidget->parentWidget());
    QVERIFY(splitter);
    QVERIFY2(log->viewport()->height() >= 4 * lineHeight,
             qPrintable(QStringLiteral("the log shows %1 px, four lines need %2")
                            .arg(log->viewport()->height()).arg(4 * lineHeight)));
    // the divider pulled to the bottom
    splitter->setSizes({laptopWindow.height(), 0});
    QCoreApplication::processEvents();
    QVERIFY(w.ui.logStackedWidget->isVisible());
    QVERIFY2(log->viewport()->height() >= 4 * lineHeight,
             qPrintable(QStringLiteral("the log shows %1 px, four lines need %2")
                            .arg(log->viewport()->height()).arg(4 * lineHeight)));
    // and four lines written are all in view at once
    QuarvelFixture::clearLog();
    for (int i = 1; i <= 4; ++i)
        w.logPrint("line %d", i);
    QCoreApplication::processEvents();
    const QTextBlock first = log->document()->firstBlock();
    const QTextBlock last = log->document()->lastBlock();
    QCOMPARE(last.text(), QStringLiteral("line 4"));
    const QRect top = log->cursorRect(QTextCursor(first));
    const QRect bottom = log->cursorRect(QTextCursor(last));
    QVERIFY2(top.top() >= 0, qPrintable(QStringLiteral("the first line starts at %1 px").arg(top.top())));
    QVERIFY2(bottom.bottom() < log->viewport()->height(),
             qPrintable(QStringLiteral("the fourth line ends at %1 px, the log shows %2")
                            .arg(bottom.bottom()).arg(log->viewport()->height())));
}

void SmallWindowTest::everyInputAndResultCanBeReached_data()
{
    QTest::addColumn<QString>("page");
    for (QWidget *page : leafPages(window()))
        QTest::newRow(qPrintable(page->objectName())) << page->objectName();
}

void SmallWindowTest::everyInputAndResultCanBeReached()
{
    QFETCH(QString, page);
    Quarvel &w = window();
    if (w.size() != laptopWindow) {
        w.resize(laptopWindow);
        QCoreApplication::processEvents();
    }
    QVERIFY(w.ui.logStackedWidget->isVisible());
    auto *pageWidget = w.findChild<QWidget *>(page);
    QVERIFY(pageWidget);
    bringToFront(pageWidget);
    QCoreApplication::processEvents();
    QVERIFY(pageWidget->isVisible());

    QStringList faults;
    int checked = 0;
    // a tool box with content of its own shows one item at a time
    QList<QToolBox *> boxes;
    for (QToolBox *box : pageWidget->findChildren<QToolBox *>()) {
        bool content = false;
        for (int i = 0; i < box->count(); ++i)
            content = content || !box->widget(i)->findChildren<QWidget *>().isEmpty();
        if (content)
            boxes << box;
    }
    if (boxes.isEmpty()) {
        checkPageInView(pageWidget, faults, checked);
    } else {
        for (QToolBox *box : boxes) {
            const int was = box->currentIndex();
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                QCoreApplication::processEvents();
                checkPageInView(pageWidget, faults, checked);
            }
            box->setCurrentIndex(was);
        }
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(checked > 0);
}

void SmallWindowTest::noPageScrollsSideways_data()
{
    QTest::addColumn<QSize>("size");
    // the window at its start size, and as it opens on 1366 x 768 with a 40 px
    // panel (both at the width the window keeps on a laptop screen)
    const QSize start(925, 979);
    const QSize minimum = window().minimumSizeHint();
    QTest::newRow("start size") << start.expandedTo(minimum);
    QTest::newRow("1366 x 768, 40 px panel")
        << ScreenFit::sizeOnScreen(start, minimum, QRect(0, 0, 1366, 728), QMargins());
}

// With the log open a page may scroll down, never sideways: one a pixel wider
// than its room would show a scroll bar to reach that pixel.
void SmallWindowTest::noPageScrollsSideways()
{
    QFETCH(QSize, size);
    Quarvel &w = window();
    w.resize(size);
    QCoreApplication::processEvents();
    QCOMPARE(w.size(), size);
    QVERIFY(w.ui.logStackedWidget->isVisible());
    QStringList faults;
    for (QWidget *page : leafPages(window())) {
        bringToFront(page);
        QCoreApplication::processEvents();
        auto *area = qobject_cast<PageScrollArea *>(page->parentWidget()->parentWidget());
        if (area && area->horizontalScrollBar()->maximum() > 0)
            faults << QStringLiteral("%1 is %2 px wide in %3 px").arg(page->objectName())
                          .arg(page->width()).arg(area->viewport()->width());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(SmallWindowTest)
#include "tst_smallwindow.moc"
