#pragma once
// The parts of the number box rule that numberboxguard.h states, shared by its
// five files: numberboxkinds.cpp (which widgets are number boxes, and what the
// rule reads of them), numberboxpage.cpp (what a box's page held when an edit
// began, given back on a refusal), numberboxsteps.cpp (the figure a page holds
// behind a box, and a step from it), numberboxnotes.cpp (the words of the
// notes it shows: a box's caption, unit and range) and numberboxguard.cpp (the
// rule itself: the validator, the watch of each box and field, the
// application's event filter).
// Nothing outside these files uses it.

#include "calc/exactnumber.h"
#include "calc/typednumber.h"

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QAbstractSpinBox;
class QComboBox;
class QEvent;
class QLineEdit;
class QPoint;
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

// ---------------------------------------------------------------- the figure behind a box, steps (numberboxsteps.cpp)

// What a box shows stands for: the figure its page wrote there (rounded to
// the box's decimals, or a word in its place) or a step left there, held with
// the box while it shows that (see NumberBoxGuard::pageWrote).
struct FigureState
{
    bool held = false;
    bool byPage = false;                 // the page's own, not the user's (a step)
    std::optional<ExactNumber> figure;   // none: a word alone ("n/a")
    double value = 0.0;                  // what the box held then
    QString special;                     // the word it showed then, if any

    bool operator==(const FigureState &other) const;
    bool operator!=(const FigureState &other) const { return !(*this == other); }
};

// The figure the box holds now: not held once it shows anything else.
FigureState figureStateOf(const QAbstractSpinBox *box);
void setFigureState(QAbstractSpinBox *box, const FigureState &state);
// The box holds what it shows, no figure behind it (a number typed).
void dropFigure(QAbstractSpinBox *box);

// The steps an event asks of the box: an arrow key or a page key (ten steps),
// the wheel's notches (wheelRest holds what a high-resolution wheel turned
// short of a notch), a press on its arrows; ten times as many with the
// style's step modifier (Ctrl) held, as the box itself counts them. 0 for
// any other event, and for a box that is read-only or has no arrows there.
int stepsAsked(const QAbstractSpinBox *box, const QEvent *event, int &wheelRest);
// Whether the event is a press on one of the box's arrows; whether `at`
// (in the box) is on one.
bool pressOnArrow(const QAbstractSpinBox *box, const QEvent *event);
bool onArrow(const QAbstractSpinBox *box, const QPoint &at);

// The box stepped from the figure its page holds (not its rounded text, not
// the least behind a word), clamped to its range, the word gone: the page is
// told unless nothing moved. Whether the figure moved, and whether the range
// cut the step short.
struct StepDone
{
    bool moved = false;
    bool clamped = false;
};
StepDone stepFigure(QAbstractSpinBox *box, int steps);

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

// What the page of a box held when an edit of the box began, or before a step
// of it: every input of the page, to be given back whole when the text typed
// is refused, or when the step back comes. While a
// text is typed the page follows the number read so far, which may move
// other boxes (a lower maximum clamps them; a converter writes them all), a
// check box (a ratio's lock released), a text field (the photon page writes
// the energy a wavelength gives) and a figure the page keeps (see KeptFigure).
// Held are every number box (the box itself too) with its value, its limits,
// the text it shows in place of a number ("out of range"), the decimal of
// many digits it holds and the figure its page holds behind it; every check box, radio button and checkable group;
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

    // Whether every input, kept figure and label of the page is as held.
    bool standsAsHeld() const;

private:
    struct Held
    {
        QPointer<QAbstractSpinBox> box;
        double value = 0.0;
        double minimum = 0.0;
        double maximum = 0.0;
        QString special;
        QString decimal;
        FigureState figure;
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
