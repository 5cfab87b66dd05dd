// Printing through a landscape print preview, and saving the plot as a
// picture (BMP, JPG, PNG, SVG) or as data (comma text, WAV).

#include "dataplot.h"

#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include <qwt_plot_renderer.h>

#include "fileio/filereplace.h"
#include "previewfit.h"

QColor DataPlot::canvasColor() const
{
    return ui.qwtPlot->canvasBackground().color();
}

void DataPlot::print()
{
    const DialogScope scope(this);
    QPrinter printer(QPrinter::HighResolution);
    QString docName = ui.qwtPlot->title().text();
    if (!docName.isEmpty()) {
        docName.replace(QLatin1Char('\n'), tr(" -- "));
        printer.setDocName(docName);
    }
    printer.setCreator(QStringLiteral("Quarvel"));
    printer.setPageOrientation(QPageLayout::Landscape);

    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, SIGNAL(paintRequested(QPrinter*)), this, SLOT(paintRequestedSlot(QPrinter*)));
    fitPrintPreview(&preview);
    preview.exec();
}

void DataPlot::paintRequestedSlot(QPrinter *printer)
{
    // Paper gets a white canvas; the screen keeps its own colour.
    const QColor screenColour = canvasColor();
    ui.qwtPlot->setCanvasBackground(QBrush(Qt::white));
    ui.qwtPlot->replot();

    QwtPlotRenderer renderer;
    if (printer->colorMode() == QPrinter::GrayScale) {
        renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasBackground);
        renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales);
    }
    renderer.renderTo(ui.qwtPlot, *printer);

    ui.qwtPlot->setCanvasBackground(QBrush(screenColour));
    ui.qwtPlot->replot();
}

void DataPlot::renderSvg(QSvgGenerator &generator)
{
    QwtPlotRenderer renderer;
    renderer.renderTo(ui.qwtPlot, generator);
}

void DataPlot::tellFailure(const QString &title, const QString &text)
{
    const DialogScope scope(this);
    QMessageBox::critical(this, title, text);
}

void DataPlot::save()
{
    const DialogScope scope(this);
    const QStringList filters = {
        tr("BMP Windows bitmap (*.bmp)"),
        tr("JPG Joint Photographic Experts Group (*.jpg)"),
        tr("PNG Portable Network Graphics (*.png)"),
        tr("SVG Scalable Vector Graphics (*.svg)"),
        tr("TXT raw data (*.txt)"),
    };
    const QString path = QFileDialog::getSaveFileName(this, tr("SAVE PLOT"), QStringLiteral("./"),
                                                      filters.join(QStringLiteral(";;")));
    if (path.isEmpty())
        return;

    // The ending chooses the output whatever its case: "PLOT.TXT" is data,
    // "plot.Svg" a vector picture.
    const QString lower = path.toLower();
    QString why;
    if (lower.endsWith(QLatin1String(".txt"))) {
        if (!exportCsv(path, &why))
            tellFailure(tr("SAVE ERROR"), why);
    } else if (lower.endsWith(QLatin1String(".wav"))) {
        if (!exportWavFile(path, currentCurveId, &why))
            tellFailure(tr("SAVE ERROR"), why);
    } else if (lower.endsWith(QLatin1String(".svg"))) {
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        {
            // A drawing of 1024 x 768 units on a page of 1024 x 768 pixels
            // of 1/96 inch (the pixel of web browsers and most viewers): the
            // view box maps the one onto the other, so the drawing fills its
            // page in any viewer.
            const QSize size(1024, 768);
            QSvgGenerator generator;
            generator.setOutputDevice(&svg);
            generator.setSize(size);
            generator.setViewBox(QRect(QPoint(0, 0), size));
            generator.setResolution(96);
            renderSvg(generator);
        }
        if (!replaceFileContent(path, svg.data(), QIODevice::NotOpen, &why))
            tellFailure(tr("SAVE ERROR"), why);
    } else {
        // The image format follows the ending, whatever its case.
        const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
        if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
            tellFailure(tr("SAVE ERROR"), tr("Nothing was written to %1:\nits ending names no picture format "
                                             "(use .bmp, .jpg, .png or .svg, or .txt for the data).").arg(path));
            return;
        }
        QBuffer picture;
        picture.open(QIODevice::WriteOnly);
        if (!ui.qwtPlot->grab().save(&picture, format.constData()))
            tellFailure(tr("SAVE ERROR"), tr("Cannot write the picture %1.").arg(path));
        else if (!replaceFileContent(path, picture.data(), QIODevice::NotOpen, &why))
            tellFailure(tr("SAVE ERROR"), why);
    }
}
