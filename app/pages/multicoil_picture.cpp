#include "multicoil_picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cmath>

#include "calc/physics.h"

namespace {
constexpr int width = 380, height = 230;
constexpr int turnsPerLayer = 8, layers = 4;
constexpr double firstTurnX = 60, axialPitch = 22;
constexpr double innerLayerY = 103, radialPitch = 18;
constexpr double outerLayerY = innerLayerY - (layers - 1) * radialPitch;
constexpr double wireRadius = 8;

const char *const copper = "#c87533";
const char *const copperEdge = "#6b3a12";
const char *const dimensionBlue = "#1f4e9a";
const char *const grey = "#808080";

QString n(double v)
{
    return QString::number(v, 'g', 6);
}
} // namespace

MultiCoilDrawing multiCoilDrawing(CoilDiameterRef ref, unsigned sides)
{
    MultiCoilDrawing d;
    d.axisY = 200;
    d.formLeft = 42;
    d.wireRadius = wireRadius;
    d.formTop = innerLayerY + wireRadius; // the innermost layer lies on the form
    for (int layer = 0; layer < layers; ++layer)
        for (int turn = 0; turn < turnsPerLayer; ++turn)
            d.turns.append(QPointF(firstTurnX + turn * axialPitch, innerLayerY - layer * radialPitch));

    // D is measured at the form, at the centres of the innermost or of the
    // outermost layer, or over the outermost layer's insulation.
    d.dimensionX = 30;
    switch (ref) {
    case CoilDiameterRef::Form:
        d.dimensionTop = d.formTop;
        d.extensionEnd = d.formLeft;
        break;
    case CoilDiameterRef::InsideCC:
        d.dimensionTop = innerLayerY;
        d.extensionEnd = firstTurnX;
        break;
    case CoilDiameterRef::OutsideCC:
        d.dimensionTop = outerLayerY;
        d.extensionEnd = firstTurnX;
        break;
    case CoilDiameterRef::OutsideOverall:
        d.dimensionTop = outerLayerY - wireRadius;
        d.extensionEnd = firstTurnX;
        break;
    }

    d.endCentre = QPointF(320, 110);
    d.endRadius = 45;
    if (sides >= 3 && sides <= multiCoilMostDrawnSides) {
        const double pi = physics::pi.value;
        for (unsigned k = 0; k < sides; ++k) {
            // the first corner straight above the centre
            const double a = -pi / 2 + 2 * pi * k / sides;
            d.endCorners.append(d.endCentre + QPointF(d.endRadius * std::cos(a), d.endRadius * std::sin(a)));
        }
    }
    return d;
}

QString multiCoilSvg(const MultiCoilDrawing &d)
{
    QString svg;
    QTextStream s(&svg);
    auto arrowHead = [&](double tipX, double tipY, double dx, double dy) {
        // a filled head 7 px long and 5.6 px wide, pointing along (dx, dy)
        const double bx = tipX - 7 * dx, by = tipY - 7 * dy;
        s << "  <path d=\"M" << n(tipX) << ',' << n(tipY) << " L" << n(bx - 2.8 * dy) << ',' << n(by + 2.8 * dx)
          << " L" << n(bx + 2.8 * dy) << ',' << n(by - 2.8 * dx) << " Z\" fill=\"" << dimensionBlue
          << "\" stroke=\"none\" />\n";
    };
    auto dimension = [&](double x1, double y1, double x2, double y2) {
        s << "  <line x1=\"" << n(x1) << "\" y1=\"" << n(y1) << "\" x2=\"" << n(x2) << "\" y2=\"" << n(y2)
          << "\" stroke=\"" << dimensionBlue << "\" stroke-width=\"1\" stroke-linecap=\"butt\"/>\n";
        const double length = std::hypot(x2 - x1, y2 - y1);
        const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
        arrowHead(x2, y2, ux, uy);
        arrowHead(x1, y1, -ux, -uy);
    };
    auto label = [&](double x, double y, const char *anchor, const char *text) {
        s << "  <text x=\"" << n(x) << "\" y=\"" << n(y)
          << "\" font-family=\"DejaVu Serif\" font-size=\"14\" font-style=\"italic\" fill=\"" << dimensionBlue
          << "\" text-anchor=\"" << anchor << "\">" << text << "</text>\n";
    };

    s << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" width=\"" << width
      << "\" height=\"" << height << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
      << "  <rect x=\"0\" y=\"0\" width=\"" << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n";

    // side view: the form, the turns, the axis
    const double formRight = 254, formBottom = 190;
    s << "  <rect x=\"" << n(d.formLeft) << "\" y=\"" << n(d.formTop) << "\" width=\"" << n(formRight - d.formLeft)
      << "\" height=\"" << n(formBottom - d.formTop) << "\" fill=\"#f1e6d0\" stroke=\"#8a7a5a\" stroke-width=\"1\"/>\n";
    for (const QPointF &c : d.turns)
        s << "  <circle cx=\"" << n(c.x()) << "\" cy=\"" << n(c.y()) << "\" r=\"" << n(d.wireRadius) << "\" fill=\""
          << copper << "\" stroke=\"" << copperEdge << "\" stroke-width=\"1\"/>\n";
    s << "  <line x1=\"20\" y1=\"" << n(d.axisY) << "\" x2=\"260\" y2=\"" << n(d.axisY) << "\" stroke=\"" << grey
      << "\" stroke-width=\"1\" stroke-linecap=\"butt\"/>\n"
      << "  <text x=\"265\" y=\"" << n(d.axisY + 4) << "\" font-family=\"DejaVu Sans\" font-size=\"11\" fill=\""
      << grey << "\">axis</text>\n";

    // Pa between two neighbouring turns above the winding, Pr between the two
    // outer layers on its right
    dimension(firstTurnX, 22, firstTurnX + axialPitch, 22);
    label(firstTurnX + axialPitch / 2, 16, "middle", "Pa");
    dimension(241, outerLayerY, 241, outerLayerY + radialPitch);
    label(250, outerLayerY + radialPitch - 4, "start", "Pr");

    // D/2 from the axis to where D is measured, with an extension line over to
    // that place
    s << "  <line x1=\"" << n(d.dimensionX - 4) << "\" y1=\"" << n(d.dimensionTop) << "\" x2=\"" << n(d.extensionEnd)
      << "\" y2=\"" << n(d.dimensionTop) << "\" stroke=\"" << dimensionBlue
      << "\" stroke-width=\"0.75\" stroke-dasharray=\"3,2\"/>\n";
    dimension(d.dimensionX, d.axisY, d.dimensionX, d.dimensionTop);
    label(4, d.dimensionTop - 6, "start", "D/2");
    s << "  <text x=\"138\" y=\"222\" font-family=\"DejaVu Sans\" font-size=\"11\" fill=\"#404040\" "
         "text-anchor=\"middle\">NT turns per layer, NL layers</text>\n";

    // end view
    QString outline;
    if (d.endCorners.isEmpty()) {
        outline = QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"")
                      .arg(n(d.endCentre.x()), n(d.endCentre.y()), n(d.endRadius));
    } else {
        QString path;
        for (int i = 0; i < d.endCorners.size(); ++i)
            path += QStringLiteral("%1%2,%3 ").arg(i == 0 ? QLatin1Char('M') : QLatin1Char('L'))
                        .arg(n(d.endCorners[i].x()), n(d.endCorners[i].y()));
        outline = QStringLiteral("<path d=\"%1Z\"").arg(path);
    }
    s << "  " << outline << " fill=\"none\" stroke=\"" << copper << "\" stroke-width=\"5\"/>\n"
      << "  " << outline << " fill=\"none\" stroke=\"" << copperEdge << "\" stroke-width=\"1\"/>\n"
      << "  <circle cx=\"" << n(d.endCentre.x()) << "\" cy=\"" << n(d.endCentre.y())
      << "\" r=\"2\" fill=\"#000000\" stroke=\"none\"/>\n"
      << "  <text x=\"" << n(d.endCentre.x()) << "\" y=\"177\" font-family=\"DejaVu Sans\" font-size=\"11\" "
         "fill=\"#404040\" text-anchor=\"middle\">end view</text>\n"
      << "</svg>\n";
    s.flush();
    return svg;
}

QPixmap multiCoilPicture(CoilDiameterRef ref, unsigned sides)
{
    QSvgRenderer renderer(multiCoilSvg(multiCoilDrawing(ref, sides)).toUtf8());
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}
