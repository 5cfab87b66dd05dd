// svgrender: renders one SVG file to a PNG at the size its root element declares
// (or at an explicit WIDTHxHEIGHT). Used by the build to turn the picture sources
// into the PNG files the program shows.
//
//   svgrender input.svg output.png [WIDTHxHEIGHT]

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QVector>
#include <algorithm>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Writes the picture as a palette PNG, which is quick to decode: the program
// decodes every picture of its form at start-up, and a palette image (one byte a
// pixel, no row filters) decodes several times faster than 32-bit colour.
// Pictures with at most 256 distinct colours keep every pixel exactly. Larger
// sets (colour drawings whose antialiased edges blend their inks) keep their 256
// most frequent colours and map every other pixel to the nearest of them, which
// only moves a few edge pixels by a shade.
static bool writePng(const QImage &image, const QString &path)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            ++counts[row[x]];
    }
    QVector<QPair<int, QRgb>> byCount;
    byCount.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append(qMakePair(it.value(), it.key()));
    std::sort(byCount.begin(), byCount.end(), [](const QPair<int, QRgb> &a, const QPair<int, QRgb> &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QVector<QRgb> palette;
    for (int i = 0; i < byCount.size() && i < 256; ++i)
        palette.append(byCount[i].second);

    // Distance between two colours as they look over any background: compare
    // premultiplied channels and alpha.
    auto distance = [](QRgb a, QRgb b) {
        const int aa = qAlpha(a), ab = qAlpha(b);
        const int dr = qRed(a) * aa / 255 - qRed(b) * ab / 255;
        const int dg = qGreen(a) * aa / 255 - qGreen(b) * ab / 255;
        const int db = qBlue(a) * aa / 255 - qBlue(b) * ab / 255;
        const int da = aa - ab;
        return dr * dr + dg * dg + db * db + da * da;
    };
    QHash<QRgb, int> index;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        int best = 0;
        int bestDistance = distance(it.key(), palette[0]);
        for (int i = 1; i < palette.size() && bestDistance > 0; ++i) {
            const int d = distance(it.key(), palette[i]);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        index.insert(it.key(), best);
    }

    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x)
            out[x] = static_cast<uchar>(index.value(row[x]));
    }
    return indexed.save(path, "PNG");
}

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: svgrender input.svg output.png [WIDTHxHEIGHT]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgrender: %s is not a valid SVG file\n", argv[1]);
        return 1;
    }
    QSize size = renderer.defaultSize();
    if (argc > 3) {
        int w = 0, h = 0;
        if (std::sscanf(argv[3], "%dx%d", &w, &h) == 2 && w > 0 && h > 0)
            size = QSize(w, h);
    }
    if (size.isEmpty()) {
        std::fprintf(stderr, "svgrender: %s declares no size\n", argv[1]);
        return 1;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter);
    }
    if (!writePng(image, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "svgrender: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
