// Math tools: right-triangle trigonometry, the plot of a data file, Newton
// interpolation and the conversion between numerical bases and roman numerals.

#include "quarvel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <limits>
#include <string>

#include "consoleline.h"
#include "boxtext.h"
#include "calc/math/bases.h"
#include "calc/math/interpolation.h"
#include "calc/math/signaldata.h"
#include "calc/math/textencoding.h"
#include "calc/math/triangle.h"
#include "fileio/regularfile.h"
#include "logtext.h"
#include "noteplace.h"
#include "numberboxguard.h"
#include "textlimit.h"
#include "quarvelform.h"

namespace {
// A data file the user chose, as UTF-8 text without a byte-order mark: a file of
// another encoding is decoded into *decoded (which then holds the text), and
// the log says so.
std::string_view utf8FileText(Quarvel &window, const QString &path, std::string_view bytes,
                              std::string *decoded)
{
    const TextEncoding encoding = detectTextEncoding(bytes);
    if (encoding == TextEncoding::Utf8) // without its byte-order mark, if it has one
        return bytes.substr(bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0);
    window.logPrint("%s", textEncodingNote(QFileInfo(path).fileName().toStdString(), encoding).c_str());
    *decoded = decodeText(bytes).text;
    return *decoded;
}

// The result line is a row of fixed width shared with the equation chooser, so a
// long figure (1414213562.373) would lose its first digits off the label. Such a
// figure shows with fewer significant digits (powers of ten where it needs them)
// and its tool tip holds the whole figure: nothing is cut away unseen.
void showTriangleResult(Ui_QuarvelClass &ui, const TriangleSolution &s)
{
    const QString full = QString::fromStdString(s.text);
    const double r = s.r;
    QWidget *row = ui.trigOutput->parentWidget();
    int room = row->width();
    if (QLayout *layout = row->layout()) {
        const QMargins m = layout->contentsMargins();
        room -= m.left() + m.right();
        for (QWidget *w : {static_cast<QWidget *>(ui.trigLB_1), static_cast<QWidget *>(ui.trigLB_2),
                           static_cast<QWidget *>(ui.trigFunctionCB)})
            room -= w->sizeHint().width() + layout->spacing();
    }
    const QFontMetrics metrics(ui.trigOutput->font());
    const int frame = ui.trigOutput->sizeHint().width() - metrics.horizontalAdvance(ui.trigOutput->text());
    QString text = full;
    for (int digits = 10; digits >= 3 && metrics.horizontalAdvance(text) + frame > room; --digits)
        text = QString::number(r, 'g', digits);
    ui.trigOutput->setText(text);
    ui.trigOutput->setToolTip(text == full ? QString() : QStringLiteral("Result = %1").arg(full));
}
} // namespace

// ---------------------------------------------------------------- set-up

namespace {
// The longest message the base converter shows in its output box.
const char *const longestBaseMessage = "No alpha-numerics in base 10 numbers.";

// Widens a line edit, and with it its column of the page, until text shows
// whole in it (never narrows it: the page keeps its width from then on).
void fitLineEdit(QLineEdit *box, const QString &text)
{
    const QFontMetrics metrics(box->font());
    // What a line edit adds to its text: frame, inner margins, the cursor;
    // and a blank's width of air.
    const int overhead = box->sizeHint().width() - metrics.horizontalAdvance(QLatin1Char('x')) * 17;
    const int needed = metrics.horizontalAdvance(text) + overhead + 1 + metrics.horizontalAdvance(QLatin1Char(' '));
    if (needed > box->minimumWidth())
        box->setMinimumWidth(needed);
}
} // namespace

void Quarvel::mathToolsSetup()
{
    // The equation list shows each item's whole text: the style's menu-like
    // list draws "&" as a keyboard underline and cuts "A by B & C" to "A b…_C".
    ui.trigFunctionCB->setItemDelegate(new QStyledItemDelegate(ui.trigFunctionCB));

    // The triangle follows what its boxes show, also while a box holds a text
    // it cannot take ("0", or nothing) and when leaving the box puts its last
    // value back: neither changes the box's value, so no valueChanged comes.
    // The boxes sit on the picture without captions: the picture's names name
    // them wherever a box is told about (a typed text it refuses).
    const char *const names[] = {"A", "B", "C", "\u03B1", "\u03B2"};
    int named = 0;
    for (QDoubleSpinBox *box : {ui.trigA, ui.trigB, ui.trigC, ui.trigAlpha, ui.trigBeta}) {
        box->setAccessibleName(QString::fromUtf8(names[named++]));
        if (auto *edit = box->findChild<QLineEdit *>())
            connect(edit, &QLineEdit::textEdited, this, [this] { MathTrigonometryEval(); });
        connect(box, &QDoubleSpinBox::editingFinished, this, [this] { MathTrigonometryEval(); });
    }

    // The base converter's messages show whole in its output box.
    fitLineEdit(ui.baseNumOut, QString::fromLatin1(longestBaseMessage));

    // No text box of the Math tab cuts what is pasted, dropped or typed into
    // it: an edit that would pass its limit is refused with a word and the box
    // keeps its text. The point lists hold what the interpolation takes
    // (pointListLimit); the other boxes keep the line edit's usual 32,767
    // characters, far more than a path, a number or a title needs, and say so.
    const auto refuse = [this](QLineEdit *box, int limit, const QString &title, const QString &text) {
        TextLimit::refuseBeyond(box, limit, [this, title, text] { mathMessage(title, text); });
    };
    refuse(ui.poliXvalues, pointListLimit, QStringLiteral("LIST TOO LONG"),
           QString::fromStdString(pointListTooLongMessage('X')));
    refuse(ui.poliYvalues, pointListLimit, QStringLiteral("LIST TOO LONG"),
           QString::fromStdString(pointListTooLongMessage('Y')));
    const QString keeps = QStringLiteral("The \"%1\" box holds at most 32,767 characters: the text would make "
                                         "it longer, so it is not put in and the box keeps its text.");
    const std::pair<QLineEdit *, const char *> boxes[] = {
        {ui.baseNumSrc, "Input"},         {ui.saPath, "File name and path"}, {ui.saTitle, "Title"},
        {ui.saHor, "Horizontal legend"},  {ui.saVer, "Vertical legend"},     {ui.calculatorTitle, "Title"},
        {ui.calculatorHor, "Horizontal legend"}, {ui.calculatorVer, "Vertical legend"}};
    for (const auto &[box, caption] : boxes)
        refuse(box, 32767, QStringLiteral("TEXT TOO LONG"), keeps.arg(QLatin1String(caption)));
}

// ---------------------------------------------------------------- trigonometry

void Quarvel::MathTrigonometryEquation(int index)
{
    const TriangleEquation &e = triangleEquation(index);
    ui.trigA->setEnabled(e.givenA);
    ui.trigB->setEnabled(e.givenB);
    ui.trigC->setEnabled(e.givenC);
    ui.trigAlpha->setEnabled(e.givenAlpha);
    ui.trigBeta->setEnabled(e.givenBeta);
    MathTrigonometryEval();
}

void Quarvel::MathTrigonometryParam(double)
{
    MathTrigonometryEval();
}

namespace {
// Shows words in a computed box in place of a figure where the box has room
// for them, else a dash (the narrow angle boxes); the tool tip holds tip, or
// the words themselves when only the dash shows.
void markInBox(QDoubleSpinBox *box, const QString &words, const QString &tip = QString())
{
    // The box's text field as its style lays it out (from the box's own size,
    // also while the window was never shown); the text keeps 2 pixels on each
    // side and one for the cursor.
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.frame = box->hasFrame();
    option.buttonSymbols = box->buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    if (box->buttonSymbols() != QAbstractSpinBox::NoButtons)
        option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const int field =
        box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, box).width();
    const bool room = QFontMetrics(box->font()).horizontalAdvance(words) + 5 <= field;
    const QSignalBlocker blocker(box);
    boxtext::markBox(box, room ? words : QStringLiteral("\u2013"));
    box->setToolTip(!tip.isEmpty() ? tip : room ? QString() : words);
}

// Marks a computed box of an equation without result.
void markNoValue(QDoubleSpinBox *box)
{
    markInBox(box, QStringLiteral("no value"));
}

// How a refusal of a typed text ends (and is told from other tool tips).
const QString bringsBack = QStringLiteral("leaving the box brings back");

// Why a given box offers nothing to compute from, or "" when it shows a value
// it takes. While the user types, the box may show a text it cannot take:
// below its minimum ("0") or nothing at all; it keeps its last value then, and
// puts it back when left.
QString givenBoxRefusal(const QDoubleSpinBox *box, const char *name)
{
    const QString who = QString::fromUtf8(name);
    if (!boxtext::holdsNumber(box))
        return QStringLiteral("%1 shows no number: type a value into it.").arg(who);
    // Said as every number box of the program says it.
    return NumberBoxGuard::refusal(box, who);
}
} // namespace

// Only what the equation computes is written back: a given box is the one the
// user types into, and writing it (even its own value) would reformat its text
// under the cursor ("2" becomes "2.000") and lose the next key. A computed value
// that does not fit its box shows "out of range" there; the result line keeps
// the figure. Such a box holds no value, so an equation that takes it as given
// computes nothing until a number is typed into it. When the equation has no
// result (a given box offers no value, or no triangle has the given sides),
// the computed boxes say "no value": a figure left in them would belong to
// another triangle.
void Quarvel::MathTrigonometryEval()
{
    const int index = ui.trigFunctionCB->currentIndex();
    const TriangleEquation &e = triangleEquation(index);
    ui.trigEquation->setText(QString::fromUtf8(e.text));

    QDoubleSpinBox *const boxes[5] = {ui.trigA, ui.trigB, ui.trigC, ui.trigAlpha, ui.trigBeta};
    const bool given[5] = {e.givenA, e.givenB, e.givenC, e.givenAlpha, e.givenBeta};
    static const char *const names[5] = {"A", "B", "C", "\u03B1", "\u03B2"};

    const auto noResult = [&](const QString &output, const QString &why) {
        for (int i = 0; i < 5; ++i) {
            if (!given[i])
                markNoValue(boxes[i]);
        }
        ui.trigOutput->setText(output);
        ui.trigOutput->setToolTip(why);
    };

    for (int i = 0; i < 5; ++i) {
        if (!given[i])
            continue;
        const QString refusal = givenBoxRefusal(boxes[i], names[i]);
        if (refusal.isEmpty())
            continue;
        noResult(QStringLiteral("no value"), refusal);
        // Said beside the box being typed into, where the user looks.
        if (boxes[i]->hasFocus())
            NotePlace::showBeside(boxes[i], refusal);
        return;
    }
    if (QToolTip::isVisible() && QToolTip::text().contains(bringsBack))
        QToolTip::hideText();

    TriangleValues in;
    in.a = ui.trigA->value();
    in.b = ui.trigB->value();
    in.c = ui.trigC->value();
    in.alpha = ui.trigAlpha->value();
    in.beta = ui.trigBeta->value();

    // One figure for each box and the result line: rounded once to the
    // boxes' decimals (all five show the same number of them).
    const TriangleSolution s = solveTriangle(index, in, ui.trigA->decimals());
    if (!s.solved) {
        // The given boxes keep what the user typed, so the leg can be corrected.
        noResult(QStringLiteral("no triangle"), QString::fromStdString(s.note));
        return;
    }

    const double solved[5] = {s.shown.a, s.shown.b, s.shown.c, s.shown.alpha, s.shown.beta};
    for (int i = 0; i < 5; ++i) {
        if (!given[i]) {
            // The written values must not start another evaluation.
            const QSignalBlocker blocker(boxes[i]);
            boxtext::showResult(boxes[i], solved[i]);
        }
        // A figure the box cannot hold: "out of range" (a dash in the narrow
        // angle boxes, which cannot show the words whole), and the tool tip
        // says it with the figure (a given box holds a typed number by now).
        if (boxtext::holdsNumber(boxes[i]))
            boxes[i]->setToolTip(QString());
        else
            markInBox(boxes[i], QStringLiteral("out of range"),
                      QStringLiteral("Out of range of this box: %1").arg(QString::number(solved[i], 'g', 12)));
    }
    showTriangleResult(ui, s);
}

// ---------------------------------------------------------------- signal analysis

void Quarvel::MathSignalAnalysisBrowse()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Data text"),
                                                      QCoreApplication::applicationDirPath(),
                                                      QStringLiteral("Math script (*.txt *.dat)"));
    if (!path.isEmpty())
        ui.saPath->setText(path);
}

void Quarvel::MathSignalAnalysisPlot()
{
    const QString path = ui.saPath->text();
    if (path.isEmpty())
        return;

    SignalFileFormat format;
    format.layout = ui.saDat1->isChecked()   ? SignalFileFormat::Values
                    : ui.saDat2->isChecked() ? SignalFileFormat::Pairs
                                             : SignalFileFormat::NoLayout;
    format.separator = ui.saFs2->isChecked()   ? SignalFileFormat::Colon
                       : ui.saFs3->isChecked() ? SignalFileFormat::Semicolon
                       : ui.saFs4->isChecked() ? SignalFileFormat::Tab
                                               : SignalFileFormat::Comma;
    format.decimalComma = ui.saD2->isChecked();
    if (format.layout == SignalFileFormat::NoLayout)
        return;   // the format buttons are exclusive: one is always checked

    // Read in pieces that the reader takes as they come, so that no more of
    // the file is held than the points it gives; a file larger than the page
    // reads is refused at its size, unread. The bytes are copied, never
    // mapped: the dialog runs the event loop, and a file cut short meanwhile
    // must give an error, not take the program down. A large file shows its
    // progress (and can be given up) once the reading takes more than a moment.
    QProgressDialog progress(QStringLiteral("Reading %1").arg(QFileInfo(path).fileName()),
                             QStringLiteral("Cancel"), 0, 1000, this);
    progress.setWindowTitle(QStringLiteral("Signal analysis"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setAutoReset(false);
    SignalDataReader reader(format);
    const FileBytes file = readRegularFileInPieces(
        path, static_cast<std::int64_t>(maxSignalFileBytes),
        [&progress, &reader](std::string_view piece, std::int64_t done, std::int64_t total) {
            progress.setValue(static_cast<int>(1000.0 * static_cast<double>(done) / static_cast<double>(total)));
            return reader.take(piece) && !progress.wasCanceled();
        });
    const bool cancelled = progress.wasCanceled();
    progress.reset();

    // The points of before stay until a file gives new ones: a read that
    // fails, is cancelled or finds nothing leaves them for the next plot.
    if (cancelled)
        return;
    const std::string name = QFileInfo(path).fileName().toStdString();
    if (file.tooLarge) {
        mathMessage(QStringLiteral("READ ERROR"),
                    QString::fromStdString(signalFileTooLargeMessage(name, static_cast<std::uint64_t>(file.fileSize))));
        return;
    }
    // Stopped by the reader (a refused line) is no failure of the file.
    if (!file.ok && !file.cancelled) {
        mathMessage(QStringLiteral("READ ERROR"), QStringLiteral("Can't read file %1: %2").arg(path, file.error));
        return;
    }
    const SignalData data = reader.finish();
    const std::string note = textEncodingNote(name, data.encoding);
    if (!note.empty())
        logPrint("%s", note.c_str());
    const std::string refusal = signalDataRefusal(name, data);
    if (!refusal.empty()) {
        mathMessage(QStringLiteral("READ ERROR"), QString::fromStdString(refusal));
        return;
    }
    setPlotPoints(data.x.data(), data.y.data(), static_cast<int>(data.x.size()));
    showPlotWindow(ui.saTitle->text(), ui.saHor->text(), ui.saVer->text());
}

// ---------------------------------------------------------------- polynomials

void Quarvel::MathPolynomialsFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Polynomial"),
                                                      QCoreApplication::applicationDirPath(),
                                                      QStringLiteral("Text file (*.txt *.dat)"));
    if (path.isEmpty())
        return;
    // No more is read than the page can take: a larger file is refused at its
    // size, the rest of it unread.
    const FileBytes file = readRegularFileHead(path, static_cast<std::int64_t>(maxPointFileBytes));
    if (!file.ok) {
        mathMessage(QStringLiteral("READ ERROR"), QStringLiteral("Can't read file %1: %2").arg(path, file.error));
        return;
    }
    const std::string name = QFileInfo(path).fileName().toStdString();
    if (static_cast<std::uint64_t>(file.fileSize) > maxPointFileBytes) {
        mathMessage(QStringLiteral("READ ERROR"),
                    QString::fromStdString(pointFileTooLargeMessage(name, static_cast<std::uint64_t>(file.fileSize))));
        return;
    }
    std::string decoded;
    const PointFile points = readPointFile(utf8FileText(*this, path, file.bytes, &decoded));
    if (points.errorLine > 0) {
        mathMessage(QStringLiteral("READ ERROR"),
                         QStringLiteral("Syntax error at line %1").arg(points.errorLine));
        return;
    }
    // The whole file or nothing: the boxes hold lists up to their limit.
    const std::string refusal = pointFileRefusal(name, points, static_cast<std::size_t>(pointListLimit));
    if (!refusal.empty()) {
        mathMessage(QStringLiteral("READ ERROR"), QString::fromStdString(refusal));
        return;
    }
    ui.poliXvalues->setText(QString::fromStdString(points.xList));
    ui.poliYvalues->setText(QString::fromStdString(points.yList));
}

void Quarvel::MathPolynomialsEval()
{
    // The polynomial's line fits a log line whole, or says why it is not printed.
    const NewtonReport r = newtonInterpolation(ui.poliXvalues->text().toStdString(),
                                               ui.poliYvalues->text().toStdString(),
                                               ui.poliDebugCB->isChecked(), logLineLimit);
    if (r.error == NewtonReport::TooFewPoints) {
        mathMessage(QStringLiteral("SYNTAX ERROR"), QString::fromStdString(newtonErrorText(r)));
        return;
    }
    if (r.error == NewtonReport::TooManyPoints) {
        mathMessage(QStringLiteral("TOO MANY POINTS"), QString::fromStdString(newtonErrorText(r)));
        return;
    }
    // The points stay for the calculator's plot; after a bad item there are
    // none (the report says so), never a point that was not entered.
    setPlotPoints(r.x.data(), r.y.data(), static_cast<int>(r.x.size()));

    // A trace of the table's columns for whoever runs the program from a
    // console, a line each; the report itself goes to the log.
    for (int column : r.columns)
        consoleLine(ConsoleStream::Output, "Column of divided order differences " + QByteArray::number(column));

    logPrintLines(r.lines);
    if (r.error != NewtonReport::None)
        mathMessage(QStringLiteral("SYNTAX ERROR"), QString::fromStdString(newtonErrorText(r)));
}

// ---------------------------------------------------------------- numerical bases

void Quarvel::MathNumericalBasesFrom(int)
{
    const QSignalBlocker blocker(ui.baseNumTo);
    ui.baseNumTo->setValue(10);
}

void Quarvel::MathNumericalBasesTo(int)
{
    const QSignalBlocker blocker(ui.baseNumFrom);
    ui.baseNumFrom->setValue(10);
}

QString Quarvel::MathArabicToRoman(int n)
{
    return QString::fromStdString(arabicToRoman(n));
}

void Quarvel::MathNumericalBasesEval()
{
    const int from = ui.baseNumFrom->value();
    const int to = ui.baseNumTo->value();
    const std::string source = ui.baseNumSrc->text().toStdString();
    const BaseReading reading = readBaseNumber(from, source);
    const QString output = QString::fromStdString(convertBase(from, to, source));
    // A message shows whole (a long number scrolls, read from its start).
    if (reading.status != BaseReading::Ok)
        fitLineEdit(ui.baseNumOut, output);
    ui.baseNumOut->setText(output);
    ui.baseNumOut->setCursorPosition(0);

    // The roman numeral of the value converted; a refused source has none.
    ui.baseNumRoman->setText(reading.status == BaseReading::Ok
                                 ? QString::fromStdString(romanField(static_cast<double>(reading.value)))
                                 : QStringLiteral("Out of range"));
}
