#pragma once
// The parts of the number box rule that numberboxguard.h states, shared by its
// four files: numberboxkinds.cpp (which widgets are number boxes, and what the
// rule reads of them), numberboxpage.cpp (what a box's page held when an edit
// began, given back on a refusal), numberboxnotes.cpp (the words of the notes
// it shows: a box's caption, unit and range) and numberboxguard.cpp (the rule
// itself: the validator, the watch of each box and field, the application's
// event filter).
// Nothing outside these files uses it.

#include "typednumber.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <vector>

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

// ---------------------------------------------------------------- the page of an edit (numberboxpage.cpp)

// What the page of a box held when an edit of the box began: every number box
// of the page (the box itself too) with its value, its limits, the text it
// shows in place of a number ("out of range") and the decimal of many digits
// it holds. While a text is typed the page follows the number read so far,
// which may move other boxes (a lower maximum clamps them; a converter writes
// them all); a refusal gives all of it back.
class HeldPage
{
public:
    HeldPage() = default;
    // The page of `edited` as it is now.
    explicit HeldPage(QAbstractSpinBox *edited);

    bool holds(const QAbstractSpinBox *box) const;

    // Every box of the page back as it was, `edited` at `value` (the value it
    // held before the edit), and every figure computed from them with them:
    // the other boxes quietly, then `edited` aloud (its page computes from
    // all of them as they were), then the other boxes quietly again (a
    // converter writes them from the edited box, rounded as that box shows
    // it). Nothing is converted again from a rounded figure.
    void giveBack(QAbstractSpinBox *edited, double value);

private:
    struct Held
    {
        QPointer<QAbstractSpinBox> box;
        double value = 0.0;
        double minimum = 0.0;
        double maximum = 0.0;
        QString special;
        QString decimal;
    };

    static bool differs(const Held &held);
    static void limitsBack(const Held &held);
    static void valueBack(const Held &held, double value);

    std::vector<Held> boxes;
};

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
