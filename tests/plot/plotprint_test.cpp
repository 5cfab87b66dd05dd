// Printing: the "Print" button's preview prints a landscape page into a PDF
// file, checked with pdfinfo; the canvas is white on paper only.

#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <qwt_plot.h>

#include "plot/dataplot.h"
#include "plottestsupport.h"
#include "previewcheck.h"

using PlotTest::onNextModal;
using PlotTest::runTool;

namespace {

// Presses "Print", prints the preview into a PDF file and closes the preview.
void printToPdf(DataPlot &window, const QString &pdf, QPrinter::ColorMode mode)
{
    onNextModal([pdf, mode](QWidget *widget) {
        auto *preview = static_cast<QPrintPreviewDialog *>(widget);
        QPrinter *printer = preview->printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setColorMode(mode);
        preview->findChild<QPrintPreviewWidget *>()->print();
        preview->reject();
    }, &QPrintPreviewDialog::staticMetaObject);
    window.findChild<QToolButton *>(QStringLiteral("plotPrintTB"))->click();
}

// The share of the printed page's pixels in the screen's light-gray canvas
// colour, read through pdftoppm.
double lightGrayShare(const QString &pdf)
{
    const QString prefix = pdf + QStringLiteral("-page");
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    if (page.isNull())
        return -1;
    int gray = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (qAbs(c.red() - 192) < 8 && qAbs(c.green() - 192) < 8 && qAbs(c.blue() - 192) < 8)
                ++gray;
        }
    return double(gray) / (page.width() * page.height());
}

QMap<QString, QString> pdfInfo(const QString &pdf)
{
    QMap<QString, QString> info;
    const QString out = QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {pdf}));
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

} // namespace

class PlotPrintTest : public QObject
{
    Q_OBJECT

private slots:
    void printsLandscapePdf_data();
    void printsLandscapePdf();
    void grayscalePrint();
    void previewShowsItsButtons();

private:
    QTemporaryDir dir;
};

void PlotPrintTest::printsLandscapePdf_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("docName");
    QTest::newRow("two lines") << "A\nB" << "A -- B";
    QTest::newRow("one line") << "Sine" << "Sine";
}

void PlotPrintTest::printsLandscapePdf()
{
    QFETCH(QString, title);
    QFETCH(QString, docName);
    DataPlot window(title, QStringLiteral("x"), QStringLiteral("y"), QString());
    const QVector<double> x{0, 1, 2, 3}, y{0, 1, 0, -1};
    window.addCurve(QStringLiteral("c"), 4, x.constData(), y.constData(), 0, 0);

    const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    printToPdf(window, pdf, QPrinter::Color);

    const QMap<QString, QString> info = pdfInfo(pdf);
    QCOMPARE(info.value(QStringLiteral("Title")), docName);
    QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("Quarvel"));
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
    // "Page size: 841.89 x 595.276 pts (A4)": wider than high.
    const QStringList size = info.value(QStringLiteral("Page size")).split(QLatin1Char(' '));
    QVERIFY2(size.size() >= 3 && size[0].toDouble() > size[2].toDouble(),
             qPrintable(info.value(QStringLiteral("Page size"))));

    // White on paper, light gray on the screen again afterwards.
    const double share = lightGrayShare(pdf);
    QVERIFY2(share >= 0 && share < 0.01, qPrintable(QString::number(share)));
    QCOMPARE(window.canvasColor(), QColor(Qt::lightGray));
}

void PlotPrintTest::grayscalePrint()
{
    DataPlot window{QString(), QString(), QString(), QString()};
    const QVector<double> x{0, 1}, y{1, 2};
    window.addCurve(QStringLiteral("c"), 2, x.constData(), y.constData(), 0, 0);
    const QString pdf = dir.filePath(QStringLiteral("gray.pdf"));
    printToPdf(window, pdf, QPrinter::GrayScale);
    const QMap<QString, QString> info = pdfInfo(pdf);
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("Quarvel"));
    // No canvas background on a greyscale page.
    const double share = lightGrayShare(pdf);
    QVERIFY2(share >= 0 && share < 0.01, qPrintable(QString::number(share)));
    QCOMPARE(window.canvasColor(), QColor(Qt::lightGray));
}

// The preview opens with Print and Page setup in view, inside the screen.
void PlotPrintTest::previewShowsItsButtons()
{
    DataPlot window{QString(), QString(), QString(), QString()};
    const QVector<double> x{0, 1}, y{1, 2};
    window.addCurve(QStringLiteral("c"), 2, x.constData(), y.constData(), 0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QString fault = QStringLiteral("no preview opened");
    onNextModal([&fault](QWidget *widget) {
        auto *preview = static_cast<QPrintPreviewDialog *>(widget);
        fault = previewFitFault(preview);
        preview->reject();
    }, &QPrintPreviewDialog::staticMetaObject);
    window.findChild<QToolButton *>(QStringLiteral("plotPrintTB"))->click();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

QTEST_MAIN(PlotPrintTest)
#include "plotprint_test.moc"
