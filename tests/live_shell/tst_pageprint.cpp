// PRINT draws the page in front onto one A4 page, scaled to fit and centred.
// The page is drawn into a PDF through the preview's paint request and read
// back with poppler's tools. The preview is modal: the main window takes no
// input while it is open.

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTextEdit>
#include <QPrintPreviewDialog>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include "bringtofront.h"
#include "pageprint.h"
#include "previewcheck.h"
#include "quarvelfixture.h"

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
};

// The tool's standard output; false in ok when it could not run or failed.
static QString run(const QString &program, const QStringList &args, bool *ok = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool done = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return done ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// Prints the remembered page through the preview's paint request into a PDF.
static void printToPdf(Quarvel &w, const QString &pdf)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setResolution(600);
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
    w.ui.mainTab->setCurrentIndex(1);                 // Elect-Related
    w.ui.electronicsRelatedWidget->setCurrentIndex(0); // Heat Sink, a fixed-position page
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
    w.ui.mainTab->setCurrentIndex(1);                 // Elect-Related
    w.ui.electronicsRelatedWidget->setCurrentIndex(0); // Heat Sink
    QTabBar *tabs = w.ui.mainTab->tabBar();
    const QPoint mathTab = tabs->mapTo(&w, tabs->tabRect(2).center());

    QPrintPreviewDialog *seen = nullptr;
    QWidget *modal = nullptr;
    QString fault;
    int tabAfterClick = -1;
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
            tabAfterClick = w.ui.mainTab->currentIndex();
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
    QCOMPARE(tabAfterClick, 1);
    QCOMPARE(w.ui.mainTab->currentIndex(), 1);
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
        bringToFront(page);
        QApplication::processEvents();
        w.exposedWidget(false);
        if (!w.exposedPage || qobject_cast<QTextEdit *>(w.exposedPage))
            continue;   // nothing, or a whole document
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

QTEST_MAIN(PagePrintTest)
#include "tst_pageprint.moc"
