// PRINT draws the page in front onto one A4 page, scaled to fit and centred.
// The page is drawn into a PDF through the preview's paint request and read
// back with poppler's tools. The preview is modal: the main window takes no
// input while it is open.

#include <QApplication>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "previewcheck.h"
#include "quarvelfixture.h"

using namespace QuarvelFixture;

class PagePrintTest : public QObject
{
    Q_OBJECT

private slots:
    void pageFillsOneA4Sheet();
    void previewIsModal();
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
    {
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(600);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        w.paintRequested(&printer);
    }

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

QTEST_MAIN(PagePrintTest)
#include "tst_pageprint.moc"
