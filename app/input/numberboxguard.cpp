#include "numberboxguard.h"
#include "numberboxparts.h"
#include "noteplace.h"
#include "plot/rangebox.h"
#include "calc/typednumber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QContextMenuEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QValidator>

#include <qwt_legend_label.h>

#include <utility>

using namespace NumberBoxParts;

namespace {

// ---------------------------------------------------------------- the validator

// The box's own validator, with two changes: a "," is the decimal point, and a
// text is kept as typed, also one the box refuses (the box then keeps its
// earlier value, and the watch below says why), instead of being undone or
// trimmed without a word.
class KeepingValidator : public QValidator
{
public:
    // box: the spin box whose line edit this validates, if any (its
    // special-value text is no number).
    KeepingValidator(const QValidator *inner, QAbstractSpinBox *box, QObject *parent)
        : QValidator(parent), inner(inner), box(box)
    {
    }

    State validate(QString &input, int &position) const override
    {
        // An edit is validated before the box reads it: what the box holds
        // now is what it held before the edit.
        if (box)
            beforeEdit = boxValue(box);
        if (!inner)
            return Acceptable;
        // (A spin box itself would drop a "," as a thousands separator: "1,5"
        // would be 15, "2,5" in a whole-number box 25.)
        if (!box || box->specialValueText().isEmpty() || input != box->specialValueText())
            input.replace(QLatin1Char(','), QLatin1Char('.'));
        // The box would trim a blank after the digits, so that the next key
        // made "12 5" of 125: it judges a copy.
        QString judged = input;
        int at = position;
        const State state = inner->validate(judged, at);
        return state == Invalid ? Intermediate : state;
    }

    void fixup(QString &input) const override
    {
        if (inner)
            inner->fixup(input);
    }

    // What the wrapped validator makes of text, "," read as the point.
    State verdict(const QString &text) const
    {
        if (!inner)
            return Acceptable;
        QString copy = text;
        copy.replace(QLatin1Char(','), QLatin1Char('.'));
        int position = copy.size();
        return inner->validate(copy, position);
    }

    const QValidator *wrapped() const { return inner; }

    // The box's value before the edit being followed.
    double valueBeforeEdit() const { return beforeEdit; }

private:
    QPointer<const QValidator> inner;
    QPointer<QAbstractSpinBox> box;
    mutable double beforeEdit = 0.0;
};

// ---------------------------------------------------------------- the watch

const QString watchName = QStringLiteral("numberBoxWatch");

// What a note adds when a command's click or key gave a refused text back and
// did nothing else.
const QString clickDidOnlyThat = QStringLiteral("The click did only that: click again to go on.");
const QString keyDidOnlyThat = QStringLiteral("The key did only that: press it again to go on.");

// Follows one box's text: takes what the box itself cannot read (an exponent),
// marks and tells a text it cannot take, puts back the value the box held
// before the edit when such a text is left, and tells so.
class BoxWatch : public QObject
{
public:
    explicit BoxWatch(QAbstractSpinBox *box)
        : QObject(box), box(box), note(box, [box] { return boxValue(box); })
    {
        setObjectName(watchName);
        repeat.setSingleShot(true);
        connect(&repeat, &QTimer::timeout, this, &BoxWatch::stepAgain);
        QLineEdit *edit = editOf(box);
        if (!edit)
            return;
        if (const QValidator *inner = edit->validator())
            edit->setValidator(new KeepingValidator(inner, box, edit));
        // textEdited comes only for the user's own edits, before the box
        // reads the text; textChanged after the box has read it (it connects
        // first).
        connect(edit, &QLineEdit::textEdited, this, &BoxWatch::userEdits);
        connect(edit, &QLineEdit::textChanged, this, &BoxWatch::followText);
        connect(box, &QAbstractSpinBox::editingFinished, this, &BoxWatch::finished);
        // (after the application's filters: the wheel reaches it only when
        // the box takes the wheel)
        box->installEventFilter(this);
        if (auto *decimal = qobject_cast<QDoubleSpinBox *>(box))
            connect(decimal, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &BoxWatch::valueMoved);
        else if (auto *whole = qobject_cast<QSpinBox *>(box))
            connect(whole, QOverload<int>::of(&QSpinBox::valueChanged), this, &BoxWatch::valueMoved);
    }

    // What leaving the box brings back while its text is refused: the value
    // it held before the user began to type. Every key reads the number typed
    // so far, and the page may follow it ("1" of "1e-7"), but that is no
    // number the user meant.
    double valueToBringBack() const
    {
        if (refused)
            return valueWhenRefused;
        return editing ? valueBeforeEdit : boxValue(box);
    }

    // What leaving the box brings back, as the box shows it: a text in place
    // of a number ("below range") where it showed one when the edit began.
    QString shownToBringBack() const
    {
        return shownValue(box, valueToBringBack(),
                          editing || refused ? heldPage.specialOf(box) : box->specialValueText());
    }

    // The box is left, or Enter or Escape pressed in it: a text it cannot
    // take gives way to the value it held before the edit, and the whole page
    // to what it held then, every box with its limits and every figure
    // computed from them.
    void putBack()
    {
        if (!isRefused() || box->isReadOnly())
            return;
        // Written rather than read again from its text: the box would read a
        // refused "1e-7" itself.
        const double value = valueToBringBack();
        HeldPage page = std::exchange(heldPage, HeldPage());
        editing = false;   // no entry is taken when the box is left now
        if (std::exchange(pageOfRefusal, false) && page.holds(box))
            page.giveBack(box, value);
        else
            setBoxValue(box, value);
    }

    // An arrow key, a page key, the wheel or a press on the box's arrows
    // (held, it repeats) steps the figure the page holds: with a refused
    // text, the value before the edit, the page given back first; with a
    // number typed that the box takes only once it is left, that number.
    // (The box would step its rounded text, or the least behind its word.)
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != box)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::Hide:
        case QEvent::FocusOut:
            repeat.stop();
            break;
        case QEvent::MouseMove:
            if (repeat.isActive() && !onArrow(box, static_cast<QMouseEvent *>(event)->pos()))
                repeat.stop();
            break;
        default:
            break;
        }
        if (event->type() == QEvent::ContextMenu) {
            contextMenu(static_cast<QContextMenuEvent *>(event));
            return true;
        }
        const int steps = stepsAsked(box, event, wheelRest);
        if (steps == 0) {
            // (a turn of a high-resolution wheel short of a notch)
            if (event->type() == QEvent::Wheel && !box->isReadOnly()) {
                event->accept();
                return true;
            }
            return false;
        }
        stepAsked(steps);
        if (pressOnArrow(box, event)) {
            repeatSteps = steps;
            repeat.start(box->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, box));
        }
        event->accept();
        return true;
    }

    // A step asked by a key, the wheel, an arrow or the box's menu.
    void stepAsked(int steps)
    {
        if (isRefused()) {
            steppedFromPutBack = true;
            putBack();
        } else if (editing && !box->keyboardTracking()) {
            takeTyped();
            box->interpretText();
        }
        step(steps);
    }

    // The box's menu: its text's own entries, then a step up and a step down
    // taken as the keys take them (the box's own menu would step its rounded
    // text, or the least behind its word).
    void contextMenu(QContextMenuEvent *event)
    {
        event->accept();
        QPointer<QMenu> menu = editOf(box)->createStandardContextMenu();
        if (!menu)
            return;
        menu->addSeparator();
        const bool word = NumberBoxGuard::showsWord(box);
        const bool open = !box->isReadOnly();
        QAction *up = menu->addAction(QAbstractSpinBox::tr("&Step up"));
        up->setEnabled(open && (box->wrapping() || word || boxValue(box) < shapeOf(box).maximum));
        QAction *down = menu->addAction(QAbstractSpinBox::tr("Step &down"));
        down->setEnabled(open && (box->wrapping() || word || boxValue(box) > shapeOf(box).minimum));
        const QPoint at = event->reason() == QContextMenuEvent::Mouse
                              ? event->globalPos()
                              : box->mapToGlobal(QPoint(box->width() / 2, box->height() / 2));
        const QPointer<QAbstractSpinBox> alive(box);
        const QAction *chosen = menu->exec(at);
        const int steps = chosen == up ? 1 : chosen == down ? -1 : 0;
        delete menu.data();
        if (alive && steps != 0)
            stepAsked(steps);
    }

    // Whether the box shows a text it has not taken.
    bool isRefused()
    {
        recheck();
        return refused;
    }

    // Whether an entry is open in the box: keys typed and not yet taken by
    // Enter or by leaving the box, or a text the box refuses.
    bool entryOpen() { return !box->isReadOnly() && (editing || isRefused()); }

    // Whether the box shows a text the user typed and it has not taken:
    // Enter then takes it. A text the box or its page wrote over it since
    // (quietly, where the box was not left: keys that reach a window the
    // window system has not made the active one), or a number taken, is none.
    bool holdsTypedText()
    {
        return !box->isReadOnly() && ((editing && editOf(box)->text() == typedText) || isRefused());
    }

    // The box's own tool tip, while a refusal stands in its place.
    QString ownToolTip() const { return refused ? savedToolTip : box->toolTip(); }

    // Enter or Escape in a box whose text is refused: the box puts its value
    // back, and the key does nothing else (no dialog closes on it).
    void keyPutsBack()
    {
        putBack();
        box->selectAll();
        emit box->editingFinished();
    }

    // A key comes to the box: typed over the whole of a number the box holds,
    // it begins another entry, and a refusal of that gives back this number.
    // A key that may begin an edit sees the page as it is before the edit.
    void keyComing(const QKeyEvent *key)
    {
        const QLineEdit *edit = editOf(box);
        replacesAll = edit && edit->hasSelectedText()
                      && edit->selectedText().trimmed() == typedPart(box, edit->text());
        const bool writes = (!key->text().isEmpty() && key->text().at(0).isPrint())
                            || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete
                            || key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut);
        if (!writes)
            pageComing = HeldPage();
        // (a key that a filter of the box sends on again comes twice: the
        // first time saw the page before that filter changed it, as did the
        // box's word in place of a number, "below range", which that filter
        // takes away)
        else if ((!editing || (replacesAll && !refused)) && !pageComing.holds(box))
            pageComing = HeldPage(box);
        keyPressing = writes;
    }

    // The key is up: what the box or its page does now is none of the key's.
    void keyDone() { keyPressing = false; }

    // The box is left: a page seen by a key typed in it is no longer the page
    // as the next edit finds it.
    void left()
    {
        keyPressing = false;
        pageComing = HeldPage();
        repeat.stop();
    }

    // The box is left, or Enter pressed in it: a number typed that the box
    // cannot read itself (an exponent), in a box that acts on a number only
    // once it is taken (no keyboard tracking), is taken now.
    void takeTyped()
    {
        if (box->keyboardTracking() || box->isReadOnly() || refused)
            return;
        const QString text = box->text();
        if (boxTookText(box, text))
            return;
        const TypedNumber reading = readBoxText(box, text);
        if (reading.verdict == TypedNumber::Number)
            setBoxValue(box, reading.value);
    }

    // A command ends the entry open in the box as Enter does (a refused text
    // aside, which putBack gives back): a number typed is taken, also one
    // that the box reads only once it is taken (no keyboard tracking: a
    // plot's calibration), and the page computes from it before the command
    // acts.
    void endEntry()
    {
        if (!editing || box->isReadOnly() || isRefused())
            return;
        takeTyped();
        box->interpretText();
        emit box->editingFinished();
    }

    // A click on `at` put the value back and did nothing else: the note goes
    // beside what was clicked, where the user looks, and says so.
    void putBackByClickOn(QWidget *at) { note.beside(at); }

    // A command's key (PRINT's Ctrl+P, Evaluate's F5) put the value back and
    // did nothing else: the note says so.
    void putBackByKey()
    {
        byKey = true;
        putBack();
    }

    // The box writes its text with its signals blocked when it puts its value
    // back (left, Enter, an arrow) or takes one from the program: whatever
    // may have done that asks here.
    void recheck()
    {
        // (While the user types, the box reports a value it takes before its
        // text is followed: that is no value put back.)
        if (!refused || takingValue || typing)
            return;
        if (!holdsItsText(box, box->text()))
            return;
        refused = false;
        unmark();
        sayPutBack();
    }

    // The value a key left, told by a filter that let the key through itself
    // (tellKeyValue): the key's own number, so the entry stays open.
    void tellKeyValue()
    {
        takingValue = true;
        reportValue(box);
        takingValue = false;
    }

private:
    void userEdits()
    {
        typing = true;
        typedText = editOf(box)->text();
        steppedFromPutBack = false;
        typedCursor = editOf(box)->cursorPosition();
        const bool anew = std::exchange(replacesAll, false) && !refused;
        HeldPage coming = std::exchange(pageComing, HeldPage());
        if (!editing || anew) {
            editing = true;
            followed = false;
            valueBeforeEdit = boxValue(box);
            // (a paste from the context menu comes without a key)
            heldPage = coming.holds(box) ? std::move(coming) : HeldPage(box);
            // What the box showed stood for a figure of its page; what is
            // typed now is the user's number.
            dropFigure(box);
            run = StepRun();
        } else if (heldPage.holds(box) && box->keyboardTracking()) {
            // A further key: its number is followed from the page as the
            // edit found it, so that typing digit by digit gives the page a
            // paste of the number gives. (A box that waits until its number
            // is taken moves nothing while it is typed.)
            heldPage.othersBack(box);
            pageBackForKey = true;
        }
        toldThisKey = false;
    }

    // Enter on a text the box took, or the box left: the next key begins
    // another edit. A number typed and taken is an entry, even one the box
    // held already (a converter's box that showed the figure rounded from
    // another unit): its page computes from it, not from what it followed
    // before, when the box has told it of no value since the edit began.
    void finished()
    {
        recheck();
        const bool taken = std::exchange(editing, false) && !refused && !followed && !box->isReadOnly()
                           && holdsItsText(box, box->text());
        if (taken)
            reportValue(box);
    }

    void valueMoved()
    {
        recheck();
        followed = true;
        toldThisKey = true;
        // Set otherwise than by the keys typed (an arrow key, the wheel, the
        // page, a value put back): that is the value the box holds now, and
        // its page is no longer the one a key saw before (unless the key
        // itself moved it: the box's word in place of a number gone).
        if (!typing && !takingValue) {
            editing = false;
            if (!keyPressing)
                pageComing = HeldPage();
        }
    }

    void followText(const QString &text)
    {
        if (takingValue)
            return;
        followTyped(text);
        // The page given back for this key computes from the number the box
        // holds now, also where the key left it as it was ("25" to "25.")
        // or the text is refused (the box holds the number before it).
        if (std::exchange(pageBackForKey, false) && !toldThisKey) {
            takingValue = true;
            reportValue(box);
            takingValue = false;
        }
    }

    void followTyped(const QString &text)
    {
        const bool typed = std::exchange(typing, false);
        note.drop();
        if (box->isReadOnly()) {
            refused = false;
            unmark();
            return;
        }
        if (!boxTookText(box, text)) {
            const TypedNumber reading = readBoxText(box, text);
            if (reading.verdict != TypedNumber::Number) {
                refuse(text, typed);
                return;
            }
            takeValue(reading.value, text);
        } else if (boxReadsWhatRuleRefuses(box, text)) {
            // The box has taken the number already (and its page computed
            // from it): it gets back the value it held before the edit.
            if (const auto *keeping = dynamic_cast<const KeepingValidator *>(editOf(box)->validator()))
                takeValue(keeping->valueBeforeEdit(), text);
            refuse(text, typed);
            return;
        } else if (typed) {
            keepAsTyped(text);
        }
        if (!refused)
            return;
        refused = false;
        if (QToolTip::isVisible() && QToolTip::text() == shownNote)
            QToolTip::hideText();
        unmark();
        // Typed: the user corrected the text. Else the program wrote it.
        if (!typed)
            sayPutBack();
    }

    void refuse(const QString &text, bool typed)
    {
        if (editing) {
            valueWhenRefused = valueBeforeEdit;
            pageOfRefusal = true;
        } else if (!refused) {
            valueWhenRefused = boxValue(box);   // a text the program wrote
            pageOfRefusal = false;
        }
        if (!refused) {
            savedToolTip = box->toolTip();
            if (QLineEdit *edit = editOf(box)) {
                QPalette red;
                red.setColor(QPalette::Text, refusedColour);
                edit->setPalette(red);
            }
        }
        refused = true;
        refusedText = text;
        const QString why = NumberBoxGuard::refusal(box);
        box->setToolTip(why);
        shownNote = why;
        if (typed || box->hasFocus())
            showNote(box, why);
    }

    void unmark()
    {
        if (QLineEdit *edit = editOf(box); edit && edit->testAttribute(Qt::WA_SetPalette))
            edit->setPalette(QPalette());
        if (!shownNote.isEmpty() && box->toolTip() == shownNote)
            box->setToolTip(savedToolTip);
        shownNote.clear();
    }

    // Says that the box shows its earlier value again, once the focus has
    // settled (a change of focus hides any tool tip), while it holds that
    // value: not when its page has written another number into it since (the
    // noise page's panel, set up for another calculator); an arrow key or the
    // wheel that stepped it from the value put back is the user's, and the
    // note names where it went.
    void sayPutBack()
    {
        const bool key = std::exchange(byKey, false);
        note.say(
            [this, key](const QWidget *at) -> QString {
                const QString text = putBackText(box, refusedText, boxValue(box) == valueWhenRefused);
                if (at)
                    return text + QLatin1Char(' ') + clickDidOnlyThat;
                return key ? text + QLatin1Char(' ') + keyDidOnlyThat : text;
            },
            std::exchange(steppedFromPutBack, false));
    }

public:
    // The box shows again (its page is back in front, its window active
    // again): a note that waited for it is said now.
    void shown() { note.shown(); }

private:

    // The box took a typed number but wrote it its own way: it drops the
    // blanks around a number ("12 " became "12.000000", and the next key went
    // into the middle of that, "12 5" making 125). The text stays as typed,
    // so that a blank inside a number shows and is refused.
    void keepAsTyped(const QString &text)
    {
        QLineEdit *edit = editOf(box);
        if (edit->text() == text)
            return;
        const TypedNumber reading = readBoxText(box, text);
        if (reading.verdict != TypedNumber::Number || reading.value != boxValue(box))
            return;
        const QSignalBlocker quiet(edit);
        edit->setText(text);
        edit->setCursorPosition(typedCursor);
    }

    // A number the box cannot read itself (an exponent): the box takes its
    // value and keeps showing what was typed, so that typing goes on.
    void takeValue(double v, const QString &text)
    {
        // A box that acts on a number only once it is taken (see takeTyped).
        if (!box->keyboardTracking())
            return;
        QLineEdit *edit = editOf(box);
        const int cursor = edit->cursorPosition();
        takingValue = true;
        setBoxValue(box, v);
        takingValue = false;
        // A page may have written the box meanwhile (a converter that routes
        // every change through one box); then what it wrote stands.
        if (boxValue(box) == v && edit->text() != text) {
            const QSignalBlocker quiet(edit);
            edit->setText(text);
            edit->setCursorPosition(cursor);
        }
    }

    QAbstractSpinBox *const box;
    NotePlace::HeldNote note;    // the note on the value put back
    bool typing = false;
    int typedCursor = 0;         // where the last key left the cursor
    bool takingValue = false;
    bool refused = false;
    bool editing = false;        // the user has typed since the box last took a value
    QString typedText;           // ... the text as the last key left it
    bool followed = false;       // ... and the box has told its page of a value since
    bool replacesAll = false;    // the key coming replaces the whole text
    double valueBeforeEdit = 0.0;
    double valueWhenRefused = 0.0;
    QString refusedText;
    QString savedToolTip;
    QString shownNote;
    bool byKey = false;
    bool steppedFromPutBack = false;   // an arrow key or the wheel steps the box from the value put back
    HeldPage pageComing;               // the page as a key that may begin an edit found it
    bool keyPressing = false;          // a key that may write is on its way to the box
    HeldPage heldPage;                 // the page when the edit began
    bool pageBackForKey = false;       // the page was given back for the key being followed
    bool toldThisKey = false;          // the box has told its page of a value since that key
    bool pageOfRefusal = false;        // the refused text was typed in that edit

    // A step of the box, and the step back: steps in a row, with nothing
    // else moved on the page between them, that come back to where they
    // began (none cut short by the range) give the page back as it was
    // before the first, every figure the page holds with it.
    struct StepRun
    {
        bool open = false;
        HeldPage before;   // the page before the first step
        HeldPage after;    // the page after the last
        double value = 0.0;
        int steps = 0;
        bool clamped = false;
    };

    void step(int steps)
    {
        if (!run.open || !run.after.standsAsHeld()) {
            run = StepRun();
            run.open = true;
            run.before = HeldPage(box);
            run.value = boxValue(box);
        }
        const StepDone done = stepFigure(box, steps);
        if (!done.moved)
            return;
        run.steps += steps;
        run.clamped = run.clamped || done.clamped;
        if (run.steps == 0 && !run.clamped) {
            StepRun back = std::exchange(run, StepRun());
            back.before.giveBack(box, back.value);
            box->selectAll();
            return;
        }
        run.after = HeldPage(box);
    }

    // A press held on an arrow steps on, as the box's style times it.
    void stepAgain()
    {
        step(repeatSteps);
        repeat.start(box->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, box));
    }

    StepRun run;
    int wheelRest = 0;
    QTimer repeat;
    int repeatSteps = 0;
};

BoxWatch *watchOf(const QAbstractSpinBox *box)
{
    return box->findChild<BoxWatch *>(watchName, Qt::FindDirectChildrenOnly);
}

BoxWatch *watch(QAbstractSpinBox *box)
{
    if (BoxWatch *w = watchOf(box))
        return w;
    return new BoxWatch(box);
}

// ---------------------------------------------------------------- number fields

// A text field that takes a number (a line edit with a number validator, not
// the one inside a spin box). It keeps what was typed as it is; its page
// computes only from a text the field takes.
const QString fieldWatchName = QStringLiteral("numberFieldWatch");

QLineEdit *numberField(QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (!edit || numberBox(edit->parent()))
        return nullptr;
    const QValidator *v = edit->validator();
    if (qobject_cast<const QDoubleValidator *>(v) || qobject_cast<const QIntValidator *>(v)
        || dynamic_cast<const KeepingValidator *>(v))
        return edit;
    return nullptr;
}

// "0 to 1e+15 with at most 8 decimals"
QString fieldRange(const QLineEdit *edit, const QValidator *v)
{
    const QString unit = unitSuffix(edit);
    if (auto *decimal = qobject_cast<const QDoubleValidator *>(v))
        return QStringLiteral("%1 to %2%3 %4")
            .arg(numberText(decimal->bottom()), numberText(decimal->top()), unit, decimalsText(decimal->decimals()));
    if (auto *whole = qobject_cast<const QIntValidator *>(v))
        return QStringLiteral("whole numbers from %1 to %2%3")
            .arg(numberText(whole->bottom()), numberText(whole->top()), unit);
    return QString();
}

class FieldWatch : public QObject
{
public:
    explicit FieldWatch(QLineEdit *edit) : QObject(edit), edit(edit)
    {
        setObjectName(fieldWatchName);
        validator = new KeepingValidator(edit->validator(), nullptr, edit);
        edit->setValidator(validator);
        connect(edit, &QLineEdit::textChanged, this, &FieldWatch::followText);
    }

private:
    void followText(const QString &text)
    {
        if (text.trimmed().isEmpty() || validator->verdict(text) == QValidator::Acceptable) {
            if (!shownNote.isEmpty()) {
                if (QToolTip::isVisible() && QToolTip::text() == shownNote)
                    QToolTip::hideText();
                if (edit->toolTip() == shownNote)
                    edit->setToolTip(savedToolTip);
                edit->setPalette(QPalette());
                shownNote.clear();
            }
            return;
        }
        if (shownNote.isEmpty()) {
            savedToolTip = edit->toolTip();
            QPalette red;
            red.setColor(QPalette::Text, refusedColour);
            edit->setPalette(red);
        }
        QString name = besideBox(edit).caption;
        if (name.isEmpty())
            name = QStringLiteral("The field");
        shownNote = QStringLiteral("%1 takes %2, not %3: no figure follows from it.")
                        .arg(name, fieldRange(edit, validator->wrapped()), elided(text.trimmed()));
        edit->setToolTip(shownNote);
        if (edit->hasFocus() && edit->isVisible())
            NotePlace::showBeside(edit, shownNote);
    }

    QLineEdit *const edit;
    KeepingValidator *validator = nullptr;
    QString savedToolTip;
    QString shownNote;
};

void watchField(QLineEdit *edit)
{
    if (!edit->findChild<FieldWatch *>(fieldWatchName, Qt::FindDirectChildrenOnly))
        new FieldWatch(edit);
}

// ---------------------------------------------------------------- the filter

class GuardFilter : public QObject
{
public:
    explicit GuardFilter(QObject *parent) : QObject(parent) { setObjectName(QStringLiteral("numberBoxGuard")); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::FocusIn:
            if (QAbstractSpinBox *box = numberBox(watched))
                watch(box);
            else if (QLineEdit *field = numberField(watched))
                watchField(field);
            else if (event->type() == QEvent::Polish && watched->isWidgetType())
                letClicksThrough(static_cast<QWidget *>(watched));
            break;
        case QEvent::KeyPress:
            if (QAbstractSpinBox *box = numberBox(watched)) {
                BoxWatch *w = watch(box);
                w->keyComing(static_cast<QKeyEvent *>(event));
                const int key = static_cast<QKeyEvent *>(event)->key();
                const bool ends = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
                if (ends && w->isRefused() && !box->isReadOnly()) {
                    w->keyPutsBack();
                    event->accept();
                    return true;
                }
                // Enter with nothing typed takes nothing: the box would read
                // its own text again, a figure rounded to its decimals or the
                // least behind its word, and its page would work from that.
                // The key goes on to what holds the box (a dialog's default
                // button).
                if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !box->isReadOnly() && !w->holdsTypedText()) {
                    box->selectAll();
                    emit box->editingFinished();
                    event->ignore();
                    return true;
                }
                if (key == Qt::Key_Return || key == Qt::Key_Enter)
                    w->takeTyped();
            }
            break;
        case QEvent::KeyRelease:
            if (QAbstractSpinBox *box = numberBox(watched))
                if (BoxWatch *w = watchOf(box))
                    w->keyDone();
            break;
        case QEvent::Shortcut:
            // A command by its key (PRINT's Ctrl+P, Evaluate's F5) uses the
            // page as it stands once the entry open there has ended: a text
            // typed that the box cannot take is given back with the page,
            // and the key does only that.
            if (!endEntryForCommand(QApplication::focusWidget(), nullptr))
                return true;
            break;
        case QEvent::Show:
            if (QAbstractSpinBox *box = numberBox(watched))
                if (BoxWatch *w = watchOf(box))
                    w->shown();
            break;
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
            // (a window restored from its minimised state may be active still)
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                for (BoxWatch *w : watched->findChildren<BoxWatch *>(watchName))
                    w->shown();
            break;
        case QEvent::Hide:
            // The box goes out of sight with its page (another tab, the
            // window minimised): a text it cannot take gives way to the value
            // before the edit now, before the box itself makes a number of
            // the text's first digits as it hides.
            if (QAbstractSpinBox *box = numberBox(watched))
                if (BoxWatch *w = watchOf(box); w && w->isRefused())
                    w->putBack();
            break;
        case QEvent::FocusOut:
            // Leaving the box: a text it cannot take gives way to the value it
            // held before the edit. A click elsewhere takes the focus before
            // the clicked widget sees the press.
            if (QAbstractSpinBox *box = numberBox(watched)) {
                BoxWatch *w = watch(box);
                w->left();
                w->takeTyped();
                if (w->isRefused()) {
                    if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
                        putBackByClick = w;
                    w->putBack();
                }
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (BoxWatch *w = std::exchange(putBackByClick, nullptr); w && actsOnClick(watched)) {
                w->putBackByClickOn(static_cast<QWidget *>(watched));
                swallowRelease = static_cast<QWidget *>(watched);
                return true;
            }
            // A command's button ends the entry open in its window before the
            // command acts, and a text the box cannot take is given back. A
            // button that takes no focus (a tool button: PRINT, the op-amp's
            // gear, a plot's Print and Save; a plot's legend entry) leaves the
            // box where it is; one that takes it (Evaluate, a page's dialog
            // button) takes it quietly from a window that is not the active
            // one, which gives its box no word that it was left.
            if (QWidget *button = command(watched);
                button && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
                && !endEntryForCommand(button, button)) {
                swallowRelease = button;
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (swallowRelease && watched == swallowRelease) {
                swallowRelease = nullptr;
                return true;
            }
            break;
        case QEvent::Paint:
            // Any text the box writes shows: a refused text it has replaced
            // (an arrow key, the wheel, a value set by the page) is seen here.
            if (qobject_cast<QLineEdit *>(watched))
                if (QAbstractSpinBox *box = numberBox(watched->parent()))
                    if (BoxWatch *w = watchOf(box))
                        w->recheck();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A note shows beside the box it is about, over an input only where the
    // screen leaves it no other place: it takes no click, which goes to
    // that input as if the note were not there. (A note of the program is a
    // tool tip, and so is nothing else that a click could be meant for.)
    // Told before the note's window is made (a tool tip is polished first),
    // and with the stay-on-top that the window system gives every tool tip:
    // told later, or without it, the window was made anew as it showed, took
    // the clicks again, and the mouse, leaving the input below for it, took
    // the note away.
    static void letClicksThrough(QWidget *w)
    {
        if (w->windowType() == Qt::ToolTip && !w->testAttribute(Qt::WA_WState_Created))
            w->setWindowFlags(w->windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput);
    }

    // A command (a click on `clicked`, or a key when that is null) ends the
    // entries open in the window of `in` first. They are found in the
    // window's boxes, not through the application's focus: a window that the
    // window system has not made the active one (a display without a window
    // manager gives the keys to the window under the pointer; a window is
    // made active again a while after a dialog over it closes) takes keys
    // into the box that has its own focus, while the application's focus
    // lies in no window, or in another. False when that gave a refused text
    // back: the command then does only that, and the note says so.
    static bool endEntryForCommand(const QWidget *in, QWidget *clicked)
    {
        if (!in)
            return true;
        const QWidget *window = in->window();
        bool givenBack = false;
        // A plot's bounds keep the rule themselves; one with no entry open
        // is left as it is.
        for (RangeBox *bound : window->findChildren<RangeBox *>())
            if (bound->window() == window && bound->endEntry(clicked ? clickDidOnlyThat : keyDidOnlyThat, clicked))
                givenBack = true;
        for (BoxWatch *w : window->findChildren<BoxWatch *>(watchName)) {
            auto *box = static_cast<QAbstractSpinBox *>(w->parent());
            if (box->window() != window || !w->entryOpen())
                continue;
            if (!w->isRefused()) {
                w->endEntry();
                continue;
            }
            givenBack = true;
            if (clicked) {
                w->putBackByClickOn(clicked);
                w->putBack();
            } else {
                w->putBackByKey();
            }
        }
        return !givenBack;
    }

    // A command's button, clicked: a push or tool button, or a plot's legend
    // entry, which opens its curve's menu.
    static QWidget *command(QObject *object)
    {
        if (QWidget *w = actsWithoutFocus(object))
            return w;
        auto *button = qobject_cast<QAbstractButton *>(object);
        return button && actsOnClick(button) && button->isEnabled() ? button : nullptr;
    }

    // What acts on a click and leaves the focus where it is: a button that
    // takes no focus (a tool button) and a plot's legend entry, which opens
    // its curve's menu.
    static QWidget *actsWithoutFocus(QObject *object)
    {
        QWidget *w = nullptr;
        if (auto *button = qobject_cast<QAbstractButton *>(object))
            w = button;
        else if (auto *entry = qobject_cast<QwtLegendLabel *>(object);
                 entry && entry->itemMode() != QwtLegendData::ReadOnly)
            w = entry;
        return w && !(w->focusPolicy() & Qt::ClickFocus) && w->isEnabled() ? w : nullptr;
    }

    // A button that acts when clicked (a dialog's OK, Evaluate, a tool button).
    static bool actsOnClick(QObject *object)
    {
        return qobject_cast<QPushButton *>(object) || qobject_cast<QToolButton *>(object);
    }

    QPointer<BoxWatch> putBackByClick;
    QPointer<QWidget> swallowRelease;
};

} // namespace

namespace NumberBoxGuard {

void install()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || app->findChild<QObject *>(QStringLiteral("numberBoxGuard"), Qt::FindDirectChildrenOnly))
        return;
    app->installEventFilter(new GuardFilter(app));
    for (QWidget *w : QApplication::allWidgets()) {
        if (QAbstractSpinBox *box = numberBox(w))
            watch(box);
        else if (QLineEdit *field = numberField(w))
            watchField(field);
    }
}

QString boxName(const QAbstractSpinBox *box)
{
    if (!box->accessibleName().isEmpty())
        return box->accessibleName();
    const QString caption = besideBox(box).caption;
    if (!caption.isEmpty())
        return caption;
    const BoxWatch *watch = watchOf(box);
    const QString tip = plainCaption(watch ? watch->ownToolTip() : box->toolTip()).section(QLatin1Char('\n'), 0, 0);
    if (!tip.isEmpty() && tip.size() <= 60)
        return tip;
    // A box placed on a schematic, named by the picture beside it: its
    // object name without the page's prefix ("bjt1Vbe" is Vbe).
    QString name = box->objectName();
    name.remove(QRegularExpression(QStringLiteral("^[a-z]+[0-9]*")));
    return name.isEmpty() ? QStringLiteral("The box") : name;
}

QString boxRange(const QAbstractSpinBox *box)
{
    return rangeText(box, false);
}

void tellKeyValue(QAbstractSpinBox *box)
{
    if (BoxWatch *w = watchOf(box))
        w->tellKeyValue();
    else
        reportValue(box);
}

QString refusal(const QAbstractSpinBox *box, const QString &name)
{
    const QString text = box->text();
    if (holdsItsText(box, text))
        return QString();
    const BoxWatch *watch = watchOf(box);
    return QStringLiteral("%1: leaving the box brings back %2.")
        .arg(takesText(box, name, text), watch ? watch->shownToBringBack() : shownValue(box, boxValue(box)));
}

QString refusal(const QAbstractSpinBox *box)
{
    return refusal(box, boxName(box));
}

QStringList refusals(const QWidget *page)
{
    QStringList lines;
    if (!page)
        return lines;
    for (QAbstractSpinBox *box : page->findChildren<QAbstractSpinBox *>()) {
        if (!numberBox(box) || box->isReadOnly() || !box->isEnabled() || !box->isVisibleTo(page))
            continue;
        const QString text = box->text();
        if (holdsItsText(box, text))
            continue;
        lines << QStringLiteral("No report: %1.").arg(takesText(box, boxName(box), text));
    }
    return lines;
}

void keepWithPage(QWidget *widget, std::function<QVariant()> read, std::function<void(const QVariant &)> write)
{
    new KeptFigure(widget, std::move(read), std::move(write));
}

} // namespace NumberBoxGuard
