// PRINT draws the page in front onto one A4 page, scaled to fit and centred,
// with all that its inner lists and pictures hold and no scroll bar.
// The page is drawn into a PDF through the preview's paint request and read
// back with poppler's tools. The preview is modal: the main window takes no
// input while it is open.

#include <QApplication>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QPrintPreviewDialog>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>

#include "bringtofront.h"
#include "pageprint.h"
#include "previewcheck.h"
#include "printout.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

using namespace QuarvelFixture;

class PagePrintTest : public QObject
{
    Q_OBJECT

private slots:
    void pageFillsOneA4Sheet();
    void previewIsModal();
    void scrolledPagePrintsWhole_data();
    void scrolledPagePrintsWhole();
    void textPagePrintsWholeDocument_data();
    void textPagePrintsWholeDocument();
    void noPagePrintsCut();
    void innerTextPrintsWhole_data();
    void innerTextPrintsWhole();
    void innerPicturePrintsWhole_data();
    void innerPicturePrintsWhole();
    void noScrollBarReachesPaper();
    void longPageGoesOnOverSheets_data();
    void longPageGoesOnOverSheets();
};

using Printout::run;

// Prints the remembered page through the preview's paint request into a PDF.
static void printToPdf(Quarvel &w, const QString &pdf, int dpi = 600)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(dpi);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    w.paintRequested(&printer);
}

// The first page of a PDF as a grey picture at the resolution.
static QImage pdfPage(const QString &pdf, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

// The smallest rectangle holding every pixel darker than the paper.
static QRect inkBox(const QImage &image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The window low enough that the pages scroll inside their areas.
static Quarvel &lowWindow()
{
    Quarvel &w = window();
    w.resize(1000, 500);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        qFatal("the main window does not show");
    return w;
}

// The named page of the low window, brought to the front as a user reaches it.
template <typename T>
static T *pageInFront(const QString &name)
{
    T *page = lowWindow().findChild<T *>(name);
    if (page) {
        bringToFront(page);
        QApplication::processEvents();
    }
    return page;
}

// The page brought to the front and remembered for PRINT; false when PRINT
// draws nothing of it (nothing, or a text page that flows as a document).
static bool rememberDrawnPage(Quarvel &w, QWidget *page)
{
    bringToFront(page);
    QApplication::processEvents();
    w.exposedWidget(false);
    return w.exposedPage && !qobject_cast<QTextEdit *>(w.exposedPage);
}

// PRINT's page remembered and printed into a PDF in the folder; the PDF's path.
static QString printRemembered(Quarvel &w, const QTemporaryDir &dir)
{
    w.exposedWidget(false);
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    printToPdf(w, pdf);
    return pdf;
}

void PagePrintTest::pageFillsOneA4Sheet()
{
    Quarvel &w = window();
    w.resize(1000, 760);
    w.show();
    bringToFront(w.ui.heatsink);   // a fixed-position page
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.exposedWidget(false);
    QVERIFY(w.exposedPage);
    QCOMPARE(w.exposedPage->objectName(), QStringLiteral("heatsink"));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    printToPdf(w, pdf);

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(!info.isEmpty(), "pdfinfo could not read the printed page");
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // A4 portrait: 595 x 842 points.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    QCOMPARE(qRound(size.captured(1).toDouble()), 595);
    QCOMPARE(qRound(size.captured(2).toDouble()), 842);

    bool rendered = false;
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("30"), pdf, dir.filePath(QStringLiteral("page"))},
        &rendered);
    QVERIFY2(rendered, "pdftoppm could not render the printed page");
    QDir out(dir.path());
    const QStringList pages = out.entryList({QStringLiteral("page*.pgm")});
    QCOMPARE(pages.size(), 1);
    const QImage image(out.filePath(pages.first()));
    QVERIFY(!image.isNull());

    // The page is drawn full width and centred vertically: ink reaches both side
    // margins, and the blank bands above and below it are about equal.
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 245) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
                left = qMin(left, x);
                right = qMax(right, x);
            }
    QVERIFY2(bottom > top, "the printed page is blank");
    QVERIFY2(right - left > image.width() * 0.8, "the page does not fill the sheet's width");
    const int above = top, below = image.height() - 1 - bottom;
    QVERIFY2(qAbs(above - below) <= image.height() / 20, qPrintable(QStringLiteral("above %1, below %2").arg(above).arg(below)));
}

void PagePrintTest::previewIsModal()
{
    Quarvel &w = window();
    w.resize(1000, 760);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    bringToFront(w.ui.heatsink);
    QTabBar *tabs = w.ui.mainTab->tabBar();
    const QPoint mathTab = tabs->mapTo(&w, tabs->tabRect(w.ui.mainTab->indexOf(w.ui.math)).center());

    QPrintPreviewDialog *seen = nullptr;
    QWidget *modal = nullptr;
    QString fault;
    QWidget *tabAfterClick = nullptr;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(top);
            if (!preview || !preview->isVisible())
                continue;
            poll.stop();
            seen = preview;
            modal = QApplication::activeModalWidget();
            fault = previewFitFault(preview);
            // A click on the main window's Math tab, as the window system
            // delivers it, while the preview is open.
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, mathTab);
            QApplication::processEvents();
            tabAfterClick = w.ui.mainTab->currentWidget();
            preview->reject();
            return;
        }
    });
    poll.start();
    w.ui.printTB->click();
    poll.stop();

    QVERIFY2(seen, "PRINT opened no preview");
    QCOMPARE(modal, static_cast<QWidget *>(seen));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(tabAfterClick, w.ui.electronicsRelated);
    QCOMPARE(w.ui.mainTab->currentWidget(), w.ui.electronicsRelated);
}

void PagePrintTest::scrolledPagePrintsWhole_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("Ohm's law") << "ohm";                    // in a stacked widget with a side list
    QTest::newRow("Unregulated power supply") << "page_28"; // the same, on another tab
    QTest::newRow("Weight and mass") << "page_35";          // the Conversion tab's stacked widget
    QTest::newRow("Heat sink") << "heatsink";               // a page remembered itself
}

// A page that scrolls in a low window prints whole: what the sheet shows is
// the whole page (its shape, and its picture at the sheet's scale), not the
// part in view.
void PagePrintTest::scrolledPagePrintsWhole()
{
    QFETCH(QString, page);
    Quarvel &w = window();
    QWidget *target = pageInFront<QWidget>(page);
    QVERIFY(target);
    auto *area = qobject_cast<QScrollArea *>(target->parentWidget() ? target->parentWidget()->parentWidget() : nullptr);
    QVERIFY2(area && area->verticalScrollBar()->isVisible(), "the page does not scroll in the low window");
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum() / 2);   // scrolled as a user leaves it
    QTemporaryDir dir;
    const QImage sheet = pdfPage(printRemembered(w, dir), 40);
    QVERIFY(w.exposedPage);
    QVERIFY2(!sheet.isNull(), "pdftoppm could not render the printed page");
    const QRect ink = inkBox(sheet);
    QVERIFY2(ink.isValid(), "the printed page is blank");

    // The shape of the whole page.
    const double printed = double(ink.width()) / ink.height();
    const double whole = double(target->width()) / target->height();
    QVERIFY2(qAbs(printed / whole - 1) < 0.03,
             qPrintable(QStringLiteral("printed %1 x %2, page %3 x %4").arg(ink.width()).arg(ink.height())
                            .arg(target->width()).arg(target->height())));

    // Its picture: the page as it draws itself whole, brought to the printed
    // size, differs from the sheet by no more than the rendering of text and
    // lines does.
    const QImage drawn = target->grab().toImage().convertToFormat(QImage::Format_Grayscale8)
                             .scaled(ink.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage printedPart = sheet.copy(ink).convertToFormat(QImage::Format_Grayscale8);
    qint64 difference = 0;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            difference += qAbs(qGray(drawn.pixel(x, y)) - qGray(printedPart.pixel(x, y)));
    const double mean = double(difference) / (ink.width() * ink.height());
    QVERIFY2(mean < 12, qPrintable(QStringLiteral("mean difference %1 grey levels").arg(mean)));
}

void PagePrintTest::textPagePrintsWholeDocument_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("MKS") << "encyclopediaMKSTB";
    QTest::newRow("Physical constants") << "physicalConstantsTB";
    QTest::newRow("Credits") << "credits";
    QTest::newRow("About") << "license";
}

// A text page prints its whole document, the end of it included, on as many
// sheets as it takes.
void PagePrintTest::textPagePrintsWholeDocument()
{
    QFETCH(QString, page);
    Quarvel &w = window();
    auto *text = pageInFront<QTextEdit>(page);
    QVERIFY(text);
    QTemporaryDir dir;
    const QString pdf = printRemembered(w, dir);
    QCOMPARE(w.exposedPage, static_cast<QWidget *>(text));
    bool ok = false;
    const QString printed = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok);
    QVERIFY2(ok, "pdftotext could not read the printed document");
    // Every word of the document is printed, in its order; the words are
    // compared without the breaks of the lines and sheets, and without the
    // figures and signs (a superscript reads back as another text).
    const QRegularExpression notLetters(QStringLiteral("[^A-Za-z]+"));
    QStringList words = text->toPlainText().split(notLetters, Qt::SkipEmptyParts);
    words.erase(std::remove_if(words.begin(), words.end(), [](const QString &word) { return word.size() < 3; }),
                words.end());
    const QString flowing = printed.split(notLetters, Qt::SkipEmptyParts).join(QLatin1Char(' '));
    QVERIFY(words.size() > 20);
    int from = 0;
    for (const QString &word : words) {
        const int at = flowing.indexOf(word, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("\"%1\" after %2 of %3 characters is not printed")
                                         .arg(word).arg(from).arg(flowing.size())));
        from = at + word.size();
    }
}

// Whatever page is in front, what is printed holds all of it: no area that
// scrolls the page in the window cuts what goes on paper.
void PagePrintTest::noPagePrintsCut()
{
    Quarvel &w = lowWindow();
    int checked = 0;
    for (QWidget *page : leafPages(w)) {
        if (!rememberDrawnPage(w, page))
            continue;
        QWidget *printed = wholePageOf(w.exposedPage);
        for (PageScrollArea *area : printed->findChildren<PageScrollArea *>()) {
            if (!area->isVisible() || !area->widget())
                continue;
            const QSize view = area->viewport()->size(), inside = area->widget()->size();
            QVERIFY2(inside.width() <= view.width() && inside.height() <= view.height(),
                     qPrintable(QStringLiteral("%1 prints %2 cut to %3 x %4 of %5 x %6")
                                    .arg(page->objectName(), area->objectName())
                                    .arg(view.width()).arg(view.height()).arg(inside.width()).arg(inside.height())));
        }
        ++checked;
    }
    QVERIFY2(checked > 40, qPrintable(QString::number(checked)));
}

// The window at a size: as it opens on a screen that holds it whole (an
// empty size), or as a smaller screen gives it.
static Quarvel &windowAt(const QSize &size)
{
    Quarvel &w = window();
    static const QSize natural = w.size();
    w.resize(size.isEmpty() ? natural : size);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        qFatal("the main window does not show");
    QApplication::processEvents();
    return w;
}

// The named widget of the window at the size, with its page in front as a
// user brings it there.
static QWidget *inFrontAt(const QSize &size, const QString &name)
{
    Quarvel &w = windowAt(size);
    QWidget *target = w.findChild<QWidget *>(name);
    if (target) {
        bringToFront(target);
        QApplication::processEvents();
    }
    return target;
}

void PagePrintTest::innerTextPrintsWhole_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("lines");   // the lines of the list, as the form holds it
    // The window as it opens on a 1920 x 1080 screen, and a low one.
    QTest::newRow("temperature materials, natural size") << "tempmaterialList" << QSize() << 93;
    QTest::newRow("temperature materials, 1000 x 500") << "tempmaterialList" << QSize(1000, 500) << 93;
    QTest::newRow("resistor series, natural size") << "resSeries" << QSize() << 46;
    QTest::newRow("resistor series, 1000 x 500") << "resSeries" << QSize(1000, 500) << 46;
}

// Bands of adjacent rows of the picture within the rectangle, each at least
// `tall` rows, in which `hit` holds for some pixel of the row.
template <typename Hit>
static int bandsOfRows(const QImage &image, const QRect &within, int tall, Hit hit)
{
    int bands = 0, run = 0;
    for (int y = within.top(); y <= within.bottom() + 1; ++y) {
        bool inBand = false;
        for (int x = within.left(); y <= within.bottom() && x <= within.right() && !inBand; ++x)
            inBand = hit(image, x, y);
        if (inBand) {
            ++run;
        } else {
            bands += run >= tall ? 1 : 0;
            run = 0;
        }
    }
    return bands;
}

// Where a widget of the page stands on the sheet, the page printed in ink
// over the ink's whole width.
static QRect onSheet(const QRect &ink, QWidget *page, QWidget *widget)
{
    const double scale = double(ink.width()) / page->width();
    const QRect r(widget->mapTo(page, QPoint()), widget->size());
    return QRect(QPoint(ink.left() + qRound(r.left() * scale), ink.top() + qRound(r.top() * scale)),
                 QSize(qRound(r.width() * scale), qRound(r.height() * scale)));
}

// A list that scrolls inside its page prints with the page, every line of it:
// the temperature page printed 38 of its 91 materials, the Series tab lost a
// line at the window's natural size and 35 in a low window. The sheet holds a
// picture of the page: its rows of text are counted within the list's width,
// from the list's top to the foot of the page.
void PagePrintTest::innerTextPrintsWhole()
{
    QFETCH(QString, view);
    QFETCH(QSize, size);
    QFETCH(int, lines);
    auto *list = qobject_cast<QAbstractScrollArea *>(inFrontAt(size, view));
    QVERIFY(list);
    QString text;
    if (auto *rich = qobject_cast<QTextEdit *>(list))
        text = rich->toPlainText();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(list))
        text = plain->toPlainText();
    QCOMPARE(text.split('\n', Qt::SkipEmptyParts).size(), lines);

    // Scrolled as a user leaves it; the window is as it was after printing.
    QScrollBar *bar = list->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    const QRect place = list->geometry();

    QTemporaryDir dir;
    const QString pdf = printRemembered(window(), dir);
    QApplication::processEvents();
    QCOMPARE(list->geometry(), place);
    QCOMPARE(bar->value(), scrolled);
    QCOMPARE(bar->isVisible(), bar->maximum() > 0);
    QCOMPARE(Printout::sheets(pdf), 1);
    const QImage sheet = Printout::sheet(pdf, 1, 200);
    QVERIFY2(!sheet.isNull(), "pdftoppm could not render the printed page");
    const QRect ink = inkBox(sheet);
    QRect column = onSheet(ink, wholePageOf(window().exposedPage), list->viewport());
    column.setBottom(ink.bottom());
    column.adjust(3, 0, -3, 0);   // clear of the list's frame
    const int printed = bandsOfRows(sheet, column, 4, [](const QImage &image, int x, int y) {
        return qGray(image.pixel(x, y)) < 110;
    });
    QCOMPARE(printed, lines);
}

// Bands of rows of the picture (each 5 rows or more) holding a run of 20
// pixels of the colour (each channel within 8): a cell of a table, or a
// stripe of a drawing.
static int colourBands(const QImage &image, QRgb colour)
{
    const auto near = [colour](QRgb p) {
        return qAbs(qRed(p) - qRed(colour)) <= 8 && qAbs(qGreen(p) - qGreen(colour)) <= 8
            && qAbs(qBlue(p) - qBlue(colour)) <= 8;
    };
    return bandsOfRows(image, image.rect(), 5, [&near](const QImage &picture, int x, int y) {
        if (x + 20 > picture.width())
            return false;
        for (int i = 0; i < 20; ++i)
            if (!near(picture.pixel(x + i, y)))
                return false;
        return true;
    });
}

void PagePrintTest::innerPicturePrintsWhole_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("colours");   // each in a few bands of rows of the picture
    // The window a 1366 x 768 screen gives: the chart stopped at "Blue". Its
    // rows of violet, grey, gold and none, each in its own colour (violet and
    // gold stand on the drawn resistor too).
    QTest::newRow("resistor colour chart, 926 x 735") << "resCC1" << QSize(926, 735)
                                                      << QStringList{"#8a2be2", "#909090", "#d4af37", "#f4f0e0"};
    // The multiplier letters stopped after "D" even at the natural size; the
    // letters' cells and the code table's heads share their tint.
    QTest::newRow("EIA-96 multiplier letters, natural size") << "resCC4" << QSize() << QStringList{"#dde4f0"};
    QTest::newRow("EIA-96 multiplier letters, 1000 x 500") << "resCC4" << QSize(1000, 500) << QStringList{"#dde4f0"};
}

// A picture that scrolls inside its page prints whole with the page: each
// colour of it stands on the sheet in as many bands of rows as in the picture
// itself.
void PagePrintTest::innerPicturePrintsWhole()
{
    QFETCH(QString, label);
    QFETCH(QSize, size);
    QFETCH(QStringList, colours);
    auto *target = qobject_cast<QLabel *>(inFrontAt(size, label));
    QVERIFY(target);
    const QImage picture = target->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());

    QTemporaryDir dir;
    const QString pdf = printRemembered(window(), dir);
    QCOMPARE(Printout::sheets(pdf), 1);
    const QImage sheet = Printout::sheet(pdf, 1, 100);
    QVERIFY2(!sheet.isNull(), "pdftoppm could not render the printed page");
    for (const QString &name : colours) {
        const QRgb colour = QColor(name).rgb();
        const int inPicture = colourBands(picture, colour);
        const int printed = colourBands(sheet, colour);
        QVERIFY(inPicture > 0);
        QVERIFY2(printed == inPicture,
                 qPrintable(QStringLiteral("%1: %2 bands printed of %3").arg(name).arg(printed).arg(inPicture)));
    }
}

// Records, while a page is drawn, the scroll bars drawn with it and the
// scrolling views that are drawn with part of what they hold out of view.
class PaintWatch : public QObject
{
public:
    QStringList faults;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (auto *bar = qobject_cast<QScrollBar *>(watched)) {
            if (bar->window() == &window())
                faults << QStringLiteral("a scroll bar of %1").arg(nameOf(bar));
            return false;
        }
        auto *view = qobject_cast<QAbstractScrollArea *>(watched->parent());
        if (view && view->viewport() == watched && view->window() == &window()
            && (view->horizontalScrollBar()->maximum() > 0 || view->verticalScrollBar()->maximum() > 0))
            faults << QStringLiteral("%1 with %2 x %3 out of view")
                          .arg(nameOf(view))
                          .arg(view->horizontalScrollBar()->maximum())
                          .arg(view->verticalScrollBar()->maximum());
        return false;
    }

private:
    static QString nameOf(QWidget *w)
    {
        for (; w; w = w->parentWidget())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                return w->objectName();
        return QStringLiteral("?");
    }
};

// Whatever page is in front, in the window as it opens and in a low one, no
// scroll bar is drawn on the paper, and no view is drawn with part of what it
// holds out of view.
void PagePrintTest::noScrollBarReachesPaper()
{
    int printedPages = 0;
    for (const QSize &size : {QSize(), QSize(1000, 500)}) {
        Quarvel &w = windowAt(size);
        QTemporaryDir dir;
        for (QWidget *page : leafPages(w)) {
            if (!rememberDrawnPage(w, page))
                continue;
            PaintWatch watch;
            qApp->installEventFilter(&watch);
            printToPdf(w, dir.filePath(QStringLiteral("page.pdf")), 100);   // drawn as at 600, in less time
            qApp->removeEventFilter(&watch);
            QVERIFY2(watch.faults.isEmpty(), qPrintable(QStringLiteral("%1 x %2, %3: %4")
                                                            .arg(w.width()).arg(w.height())
                                                            .arg(page->objectName(), watch.faults.join(", "))));
            ++printedPages;
        }
    }
    QVERIFY2(printedPages > 80, qPrintable(QString::number(printedPages)));
}

void PagePrintTest::longPageGoesOnOverSheets_data()
{
    QTest::addColumn<int>("lines");    // of the calculator's script
    QTest::addColumn<int>("terms");    // added to each line, wrapping it over rows
    QTest::addColumn<bool>("smaller"); // beyond the sheets a page takes
    // At the sheet's width a sheet holds some 65 lines of the script, 50
    // sheets some 3300.
    QTest::newRow("400 lines") << 400 << 0 << false;
    QTest::newRow("5000 lines") << 5000 << 0 << true;
    // Each line three or four rows of the editor, so that cuts fall between
    // two rows of one line.
    QTest::newRow("300 wrapped lines") << 300 << 40 << false;
}

// A page that its inner list makes much longer than a sheet (a long script
// in the calculator's editor) goes on over further sheets at the sheet's
// width, every line of the script whole on one of them, rather than shrinking onto
// one sheet too small to read; past 50 sheets it is drawn smaller, with a
// note in the log. The script reaches the paper as text, every line of it
// (its first lines went missing under the editor's current-line mark), and
// a sheet takes some ten kilobytes: drawn as pixels at the preview's 600 dpi,
// a sheet took 1.8 MB and two seconds. Its text holds each line once: the
// line above each cut was in the text of the next sheet too, hidden by the
// clip (and with wrapped lines the row below a cut in the sheet before), so
// that copying or searching the PDF found it twice.
void PagePrintTest::longPageGoesOnOverSheets()
{
    QFETCH(int, lines);
    QFETCH(int, terms);
    QFETCH(bool, smaller);
    auto *editor = qobject_cast<QPlainTextEdit *>(inFrontAt(QSize(), QStringLiteral("calculatorEditor")));
    QVERIFY(editor);
    const QString kept = editor->toPlainText();
    // A script is written in the expert mode, where it shows in black.
    QGroupBox *expert = window().ui.calculatorExpertGB;
    const bool wasExpert = expert->isChecked();
    expert->setChecked(true);
    // Every name in the script (a7, b7x12) is its own.
    QStringList script;
    for (int i = 0; i < lines; ++i) {
        QString line = QStringLiteral("a%1 = %1").arg(i);
        for (int k = 0; k < terms; ++k)
            line += QStringLiteral(" + b%1x%2").arg(i).arg(k);
        script << line;
    }
    editor->setPlainText(script.join('\n'));
    QApplication::processEvents();
    const QTextLayout *firstLine = editor->document()->firstBlock().layout();
    const int rowsOfFirstLine = firstLine ? firstLine->lineCount() : 0;

    Quarvel &w = window();
    clearLog();
    w.exposedWidget(false);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    w.smallerPrintNoted = false;
    printToPdf(w, pdf);
    printToPdf(w, pdf);   // the preview draws its pages again and again
    const int sheets = Printout::sheets(pdf);
    const QStringList log = logLines();
    editor->setPlainText(kept);
    expert->setChecked(wasExpert);

    QVERIFY(sheets > 0);
    QVERIFY2(terms == 0 ? rowsOfFirstLine == 1 : rowsOfFirstLine >= 3, qPrintable(QString::number(rowsOfFirstLine)));
    const qint64 perSheet = QFileInfo(pdf).size() / sheets;
    QVERIFY2(perSheet < 100 * 1024, qPrintable(QStringLiteral("%1 bytes a sheet").arg(perSheet)));
    bool read = false;
    const QString text = Printout::text(pdf, &read).simplified() + QLatin1Char(' ');
    QVERIFY2(read, "pdftotext could not read the printout");
    if (terms == 0) {
        int from = 0;
        for (const QString &line : qAsConst(script)) {
            const int at = text.indexOf(line + QLatin1Char(' '), from);
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("\"%1\" is not printed as text, in its place").arg(line)));
            from = at + line.size();
        }
    } else {
        const QString missing = Printout::firstWordNotPrinted(Printout::words(script.join('\n')), text);
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("\"%1\" is not printed as text, in its place").arg(missing)));
    }

    // The sheets that hold each name of the script in their text.
    const QRegularExpression name(QStringLiteral("\\b[ab]\\d+(x\\d+)?\\b"));
    QHash<QString, QStringList> onSheets;
    for (int n = 1; n <= sheets; ++n) {
        const QString sheetText = Printout::sheetText(pdf, n, &read);
        QVERIFY2(read, qPrintable(QStringLiteral("pdftotext could not read sheet %1").arg(n)));
        for (auto m = name.globalMatch(sheetText); m.hasNext();)
            onSheets[m.next().captured()] << QString::number(n);
    }
    int names = 0;
    for (auto m = name.globalMatch(script.join('\n')); m.hasNext(); ++names) {
        const QString one = m.next().captured();
        const QStringList found = onSheets.value(one);
        QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("\"%1\" is in the text of sheets [%2] of %3")
                                                   .arg(one, found.join(QStringLiteral(", ")))
                                                   .arg(sheets)));
    }
    QCOMPARE(names, lines * (1 + terms));

    if (smaller) {
        QCOMPARE(sheets, 50);
        QCOMPARE(log.count(QStringLiteral("Note: the page is longer than 50 sheets take: it is printed smaller to fit "
                                          "them.")), 1);
        return;
    }
    QVERIFY2(sheets > 2, qPrintable(QString::number(sheets)));
    QVERIFY(!log.join('\n').contains(QLatin1String("printed smaller")));
    if (terms > 0)
        return;

    // The script's rows over all the sheets: each sheet as wide as the page,
    // the script's column from its top on the first sheet, from the top of
    // the others. Each row is printed once, whole: a row cut by the foot of a
    // sheet would count on both.
    int printed = 0;
    for (int n = 1; n <= sheets; ++n) {
        const QImage sheet = Printout::sheet(pdf, n, 100);
        QVERIFY(!sheet.isNull());
        const QRect ink = inkBox(sheet);
        QRect column = onSheet(ink, wholePageOf(w.exposedPage), editor->viewport());
        column.setBottom(ink.bottom());
        if (n > 1)
            column.setTop(ink.top());
       
        column.adjust(3, 0, -3, 0);
        printed += bandsOfRows(sheet, column, 4, [](const QImage &image, int x, int y) {
            return qGray(image.pixel(x, y)) < 160;
        });
    }
    QVERIFY2(printed == lines, qPrintable(QStringLiteral("%1 rows on %2 sheets").arg(printed).arg(sheets)));
}

QTEST_MAIN(PagePrintTest)
#include "tst_pageprint.moc"
