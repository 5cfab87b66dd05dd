#pragma once
// The multi-layer coil page's picture: a side view of four layers of eight turns
// on a coil form above the coil's axis, with the pitches Pa and Pr and the
// dimension D/2 drawn where the chosen "Diameter of" measures it, and beside it
// the end view of the winding, round or the chosen regular polygon.

#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QVector>

#include "calc/electronics/coils.h"

struct MultiCoilDrawing
{
    // Side view, in picture pixels (y grows downwards).
    double axisY = 0;          // the coil's axis
    double formLeft = 0;       // the coil form's left end
    double formTop = 0;        // the surface the innermost layer rests on
    double wireRadius = 0;     // of every drawn turn, insulation included
    QVector<QPointF> turns;    // centres of the drawn turns
    double dimensionX = 0;     // the D/2 dimension line, from the axis up to
    double dimensionTop = 0;   //   the level D measures
    double extensionEnd = 0;   // x where the extension line from dimensionTop ends

    // End view: the winding around its centre; corners of the regular polygon
    // on a circle of endRadius (the diameter D runs corner to corner), none
    // for a round coil.
    QPointF endCentre;
    double endRadius = 0;
    QVector<QPointF> endCorners;
};

// A polygon with more sides than this is drawn as its circle: at the picture's
// size the two differ by less than a hundredth of a pixel.
constexpr unsigned multiCoilMostDrawnSides = 360;

// sides 0: round coil; 3 or more: regular polygon.
MultiCoilDrawing multiCoilDrawing(CoilDiameterRef ref, unsigned sides);
QString multiCoilSvg(const MultiCoilDrawing &drawing);
QPixmap multiCoilPicture(CoilDiameterRef ref, unsigned sides);
