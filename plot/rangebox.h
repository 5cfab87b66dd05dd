#pragma once
// A bound of a plot axis. Axes reach from the smallest double (5e-324) to the
// largest and anything between, so the box holds every finite double exactly:
// it shows the shortest text that reads back as the very bound ("1e+12",
// "4e-10", "-2.5", "5e-324"), takes what is typed in the same notations (1e12,
// 1E+12, 1000000000000, .5, 0.000...1, and 2,5 with a decimal comma), and an
// arrow click or a wheel step moves the bound by a round fraction of its
// axis's span, however large or small that is.
//
// It is a spin box of its own, not a decimal spin box: one of those rounds
// every value to at most 323 decimals, which loses the smallest doubles
// (5e-324 became 0) and the last digits of those below 1e-308.
//
// While the user types, the bound follows each text that is a number, blanks
// around it allowed. Any other text stays as typed, as in every number box
// of the program: a number no double holds (1e309, 2e-324) or past the
// largest as the box shows it (1.7976931348623158e308, which a double would
// round to that largest), a blank inside a number ("12 5"), a letter, "-" or
// an empty box. The box shows it in red, says beside it what it takes (its
// tool tip too, while it lasts), and holds the bound it had before the edit
// began, and so does the axis. Leaving the
// box (Tab, Enter, Escape, a click elsewhere) shows that bound again and says
// so; an arrow or the wheel steps from it. An edit begins with the first key
// after the box took a bound, or with a key typed over the whole of a bound
// it shows (select all, type anew: a refusal gives back that bound).
//
// A command of its window ends the entry first, as it does in every number
// box of the program (the program's rule for number boxes calls endEntry: the
// window's Print, Save, its legend): a refused text gives way to the bound
// held before, and the command does only that. A note said while the window
// is minimised or behind another one waits until the window is back, and a
// note is said only while the box holds the bound it names (a zoom dragged
// with the click that left the box moves it elsewhere): the notes are held
// as every number box holds them (NotePlace::HeldNote).

#include <QAbstractSpinBox>
#include <QVector>

#include "noteplace.h"

class RangeBox : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged USER true)

public:
    explicit RangeBox(QWidget *parent = nullptr);

    double value() const { return bound; }

    // The box holding the other bound of the same axis: the step follows the
    // span between the two.
    void setOtherBound(const RangeBox *other);

    QString textFromValue(double value) const;
    // The bound a text stands for; the bound held when it is no number.
    double valueFromText(const QString &text) const;
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;
    void stepBy(int steps) override;

    // Wide enough for the longest text a bound can have.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // What the box says of the text it shows while it refuses it:
    // "Y High takes 0 or a number of magnitude 5e-324 to
    // 1.7976931348623157e+308, not 12 5: leaving the box brings back 1."
    QString refusalNote() const;
    // The box's name in its notes: the caption beside it ("Y High"), else its
    // accessible name.
    QString caption() const;

    // Ends the entry for a command (a click on a button that takes no focus,
    // a command's key), as Enter does: a bound typed stays, in the box's own
    // notation; a refused text gives way to the bound held before the edit,
    // and the note that says so ends with `addition` ("The click did only
    // that ...") and lies beside `at` (the box itself when null). Answers
    // whether a refused text was given back: the command then does only that.
    bool endEntry(const QString &addition, QWidget *at = nullptr);

public slots:
    // A value that is not a number is ignored; one beyond the doubles stops
    // at the largest.
    void setValue(double value);

signals:
    void valueChanged(double value);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    void followTypedText(const QString &text);
    void finishEditing(const QString &addition = QString(), QWidget *at = nullptr);
    void take(double value);   // the bound, told when it changed
    void showText(const QString &text);
    void markRefused(bool refused);
    void sayRefusal();
    // The refused text gave way to the bound the box holds now: said beside
    // the box (or `at`) once the focus and the mouse have settled, or when
    // the window is back in front, while the box holds that bound.
    void sayGivenBack(const QString &addition = QString(), QWidget *at = nullptr);
    QString rangeText() const;
    QString givenText(bool past) const;

    double bound = 0;
    const RangeBox *otherBound = nullptr;
    bool editing = false;        // the user has typed since the bound was last set or left
    double beforeEdit = 0;       // the bound when that typing began
    bool replacesAll = false;    // the key coming is typed over the whole of a bound shown
    bool refused = false;        // the text shown is no bound the box takes
    QString refusedText;         // that text
    QString savedToolTip;        // the box's own tool tip, while the refusal stands in it
    NotePlace::HeldNote note;    // the note on the bound given back
    // The steps of one run of arrow clicks: each the bound it left and the
    // clicks it took. A click back the other way returns to that very bound,
    // so that up and then down comes back to where it started.
    struct Step
    {
        double from;
        int steps;
    };
    QVector<Step> trail;
    double trailTo = 0;      // the bound where the run stands
    double trailOther = 0;   // the other bound during the run
    double runStep = 0;      // the step of the run
};

// The step an arrow click takes from bound: a power of ten that is a tenth to
// a hundredth of the span between bound and other (of the bound's own size
// when the span is empty or too wide for a double); never below the smallest
// double.
double boundStep(double bound, double other);

// The bound one arrow click moves to: bound + steps times step, the step
// grown tenfold while it is too small to change the bound (*taken receives
// the one that did); rounded to 15 significant digits where that drops no
// more than the last digit's noise, so that steps of 0.1 give 1.2 and not
// 1.2000000000000002 while 1e15 + 1.25 keeps its quarter; kept within the
// finite doubles.
double steppedBound(double bound, double step, int steps, double *taken = nullptr);
