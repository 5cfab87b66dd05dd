#pragma once
// The parts of the number box rule that numberboxguard.h states, shared by its
// four files: numberboxkinds.cpp (which widgets are number boxes, and what the
// rule reads of them), numberboxpage.cpp (what a box's page held when an edit
// began, given back on a refusal), numberboxnotes.cpp (the words of the notes
// it shows: a box's caption, unit and range) and numberboxguard.cpp (the rule
// itself: the validator, the watch of each box and field, the application's
// event filter).
// Nothing outside these files uses it.

#include "calc/typednumber.h"

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QAbstractSpinBox;
class QComboBox;
class QLineEdit;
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
// The box tells its page the value it holds, as if it had just changed.
void reportValue(QAbstractSpinBox *box);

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

// A figure a page keeps beside its widgets (see NumberBoxGuard::keepWithPage),
// found among the page's objects by its name.
class KeptFigure : public QObject
{
public:
    KeptFigure(QObject *parent, std::function<QVariant()> read, std::function<void(const QVariant &)> write);
    static const QString name;
    const std::function<QVariant()> read;
    const std::function<void(const QVariant &)> write;
};

// What the page of a box held when an edit of the box began: every input of
// the page, to be given back whole when the text typed is refused. While a
// text is typed the page follows the number read so far, which may move
// other boxes (a lower maximum clamps them; a converter writes them all), a
// check box (a ratio's lock released), a text field (the photon page writes
// the energy a wavelength gives) and a figure the page keeps (see KeptFigure).
// Held are every number box (the box itself too) with its value, its limits,
// the text it shows in place of a number ("out of range") and the decimal of
// many digits it holds; every check box, radio button and checkable group;
// every list; every text field; every kept figure; and every label, with its
// text, its picture and whether it shows, the figures those inputs gave.
class HeldPage
{
public:
    HeldPage() = default;
    // The page of `edited` as it is now.
    explicit HeldPage(QAbstractSpinBox *edited);

    bool holds(const QAbstractSpinBox *box) const;

    // The text the box showed in place of a number ("below range"), if any.
    QString specialOf(const QAbstractSpinBox *box) const;

    // The page back as it was, `edited` at `value` (the value it held before
    // the edit): every input but `edited` quietly, then `edited` aloud, so
    // that every figure computed from the page (a label, a table, a plot)
    // follows it as it was, then every input quietly again, as the page may
    // have written them from the edited box (a converter writes them from
    // its figure rounded as the box shows it, a wavelength the energy): each
    // gets back its own figure, never one converted from a rounded figure.
    // Last, every label of the page shows what it showed then: the page
    // computed its labels from the inputs as they stood when its slots ran,
    // and a slot may have moved another input on the way (a secondary given
    // back that unlocks a transformer's ratio) that is given back after it,
    // or left a figure of the number typed on a branch that writes no figure.
    // The labels held are those of the inputs given back.
    void giveBack(QAbstractSpinBox *edited, double value);

    // Every input but `edited`, and every label, back as they were, quietly:
    // a further key of the edit has its number followed from the page as the
    // edit found it, not from what the number before it moved there (a box
    // clamped by a lower maximum, a ratio unlocked, a default worked out).
    // The page then computes from `edited` (the caller has it told).
    void othersBack(const QAbstractSpinBox *edited);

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
    struct Field
    {
        QPointer<QLineEdit> edit;
        QString text;
    };
    struct Check
    {
        QPointer<QWidget> button;   // a check box, a radio button or a checkable group
        bool checked = false;
    };
    struct Choice
    {
        QPointer<QComboBox> list;
        int index = -1;
        QString text;
    };
    struct Kept
    {
        QPointer<KeptFigure> figure;
        QVariant value;
    };
    struct Shown
    {
        QPointer<QLabel> label;
        QString text;
        QPixmap picture;
        bool hidden = false;
    };

    static bool differs(const Held &held);
    static void limitsBack(const Held &held);
    static void valueBack(const Held &held, double value);

    // Every input but `except` back as it was, with the signals of them all
    // blocked; true when any had moved.
    bool inputsBack(const QAbstractSpinBox *except);
    // Every label as it was.
    void labelsBack();

    std::vector<Held> boxes;
    std::vector<Field> fields;
    std::vector<Check> checks;
    std::vector<Choice> choices;
    std::vector<Kept> kept;
    std::vector<Shown> labels;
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
// The same where the box showed `special` in place of a number (at its
// minimum) when an edit began: a key typed wipes its own.
QString shownValue(const QAbstractSpinBox *box, double v, const QString &special);
QString rangeText(const QAbstractSpinBox *box, bool withDecimals);
QString takesText(const QAbstractSpinBox *box, const QString &name, const QString &text);
QString putBackText(const QAbstractSpinBox *box, const QString &refusedText, bool same);

extern const QColor refusedColour;
void showNote(QAbstractSpinBox *box, const QString &text);

} // namespace NumberBoxParts
