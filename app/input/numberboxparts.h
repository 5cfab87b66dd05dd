#pragma once
// The parts of the number box rule that numberboxguard.h states, shared by its
// three files: numberboxkinds.cpp (which widgets are number boxes, and what the
// rule reads of them), numberboxnotes.cpp (the words of the notes it shows: a
// box's caption, unit and range) and numberboxguard.cpp (the rule itself: the
// validator, the watch of each box and field, the application's event filter).
// Nothing outside these files uses it.

#include "typednumber.h"

#include <QColor>
#include <QString>

class QAbstractSpinBox;
class QLineEdit;
class QObject;
class QWidget;

namespace NumberBoxParts {

// ---------------------------------------------------------------- which boxes (numberboxkinds.cpp)

QAbstractSpinBox *numberBox(QObject *object);
QLineEdit *editOf(const QAbstractSpinBox *box);

// What the rule needs of a box, whole or decimal.
struct BoxShape
{
    bool whole = true;
    int decimals = 0;
    double minimum = 0.0;
    double maximum = 0.0;
};

BoxShape shapeOf(const QAbstractSpinBox *box);
QString numberText(double v);
QString numberInBox(const QAbstractSpinBox *box, double v);
void setBoxValue(QAbstractSpinBox *box, double v);
double boxValue(const QAbstractSpinBox *box);

// What the box writes before and after its number ("$", " Hz").
struct Affixes
{
    QString prefix;
    QString suffix;
};

Affixes affixesOf(const QAbstractSpinBox *box);
QString typedPart(const QAbstractSpinBox *box, const QString &text);
bool boxTookText(const QAbstractSpinBox *box, const QString &text);
TypedNumber readBoxText(const QAbstractSpinBox *box, const QString &text);
bool boxReadsWhatRuleRefuses(const QAbstractSpinBox *box, const QString &text);
bool holdsItsText(const QAbstractSpinBox *box, const QString &text);

// ---------------------------------------------------------------- names and notes (numberboxnotes.cpp)

QString plainCaption(const QString &text);

// The caption and the unit beside a box in its layout row.
struct Beside
{
    QString caption;
    QString unit;
};

Beside besideBox(const QWidget *box);
QString elided(const QString &typed);
QString decimalsText(int decimals);
QString unitSuffix(const QWidget *box);
QString shownValue(const QAbstractSpinBox *box, double v);
QString rangeText(const QAbstractSpinBox *box, bool withDecimals);
QString takesText(const QAbstractSpinBox *box, const QString &name, const QString &text);
QString putBackText(const QAbstractSpinBox *box, const QString &refusedText, bool same);

extern const QColor refusedColour;
void showNote(QAbstractSpinBox *box, const QString &text);

} // namespace NumberBoxParts
