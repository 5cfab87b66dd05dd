// Math calculator: the expression calculator in its easy, iterate and script
// modes, its plot and help, and the script editor's files.

#include "quarvel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>

#include "consoleline.h"
#include "calc/physics.h"
#include "calc/math/calculator.h"
#include "codeeditor.h"
#include "fileio/lockfile.h"
#include "helper.h"
#include "paths.h"
#include "plot/dataplot.h"
#include "qtmathparser.h"
#include "scriptfile.h"
#include "textlimit.h"
#include "quarvelform.h"

namespace {

const char *const scriptFilter = "Math script (*.ms)";

// The doubles the calculator's parser reads while a point is evaluated.
struct CalculatorVariables
{
    double x = 0;     // abscissa of the point
    double y = 0;     // result of the previous point
    double dT = 0;    // also read as "len"; always 0
    double i = 0;     // index of the point
    double oa = 0;    // 0 at the first point, 1 at the last
};

void bindVariables(QtMathParser &parser, CalculatorVariables &v)
{
    parser.defineVar("x", &v.x);
    parser.defineVar("y", &v.y);
    parser.defineVar("dT", &v.dT);
    parser.defineVar("len", &v.dT);
    parser.defineVar("i", &v.i);
    parser.defineVar("oa", &v.oa);
}

const char *const keptScript = "script/_latestMathEditor.ms";

QString scriptFolder()
{
    return QFileInfo(Paths::writableSysFile(QLatin1String(keptScript))).absolutePath();
}

// Whether path names the script kept between sessions (the user's copy or the
// shipped one).
bool isKeptScript(const QString &path)
{
    const QString file = QFileInfo(path).canonicalFilePath();
    return !file.isEmpty()
           && (file == QFileInfo(Paths::readableSysFile(QLatin1String(keptScript))).canonicalFilePath()
               || file == QFileInfo(Paths::writableSysFile(QLatin1String(keptScript))).canonicalFilePath());
}

} // namespace

// ---------------------------------------------------------------- evaluation

void Quarvel::setUpCalculatorBox()
{
    QComboBox *box = ui.calculatorCB;
    // The box evaluates exactly what is typed. Its default completer wrote an
    // earlier entry into the text as the user typed ("2" became "2*pi"), and
    // Enter took it; without it the earlier entries stay in the box's list.
    // (The completer also made Enter match an earlier entry regardless of
    // case, "2*PI" taking "2*pi".)
    box->setCompleter(nullptr);

    // A text longer than the box's limit is refused with a word, never cut.
    TextLimit::refuseBeyond(box->lineEdit(), maxExpressionLength, [this] {
        // The box takes the focus from the expression box, which then picks
        // the list entry equal to its text and reports it as chosen
        // (activated): that would evaluate it unasked.
        const QSignalBlocker quiet(ui.calculatorCB);
        mathMessage(QStringLiteral("EXPRESSION TOO LONG"), QString::fromStdString(expressionTooLongMessage()));
    });
}

void Quarvel::MathCalculatorPostfix(QString &text)
{
    text = QString::fromStdString(replaceUnitSuffixes(text.toStdString()));
}

void Quarvel::MathCalculatorAddConstants(QtMathParser &parser)
{
    // The exact SI values, the same the Conversion tab computes with.
    parser.defineConst("c", physics::speedOfLight.value);        // speed of light, m/s
    parser.defineConst("g", physics::standardGravity.value);     // standard gravity, m/s²
    parser.defineConst("h", physics::planck.value);              // Planck constant, J·s
    parser.defineConst("ec", physics::elementaryCharge.value);   // elementary charge, C
}

void Quarvel::MathCalculatorEvalCB(int)
{
    MathCalculatorEval();
}

void Quarvel::MathCalculatorEval()
{
    const QString typed = ui.calculatorCB->currentText();

    if (!ui.calculatorEasyGB->isChecked()) {
        // Script mode: the expression box gives the default expression, which
        // the script's definitions apply to like an "expr" line.
        ScriptDefaults defaults;
        defaults.expression = typed.toStdString();
        defaults.points = 1000;
        defaults.step = ui.calculatorStep->value();
        defaults.title = ui.calculatorTitle->text().toStdString();
        defaults.xLegend = ui.calculatorHor->text().toStdString();
        defaults.yLegend = ui.calculatorVer->text().toStdString();
        // The parser the run uses, with its names, reads each definition
        // of the script, so that one it refuses is named by its line.
        QtMathParser checker(true);
        MathCalculatorAddConstants(checker);
        CalculatorVariables checkerVariables;
        bindVariables(checker, checkerVariables);
        const ScriptSettings script = readScript(ui.calculatorEditor->toPlainText().toStdString(), defaults,
                                                 [&checker](const std::string &expression) {
                                                     bool ok = false;
                                                     checker.evaluate(QString::fromStdString(expression), &ok);
                                                     return ok ? std::string() : checker.lastError().toStdString();
                                                 });
        if (!script.error.empty()) {
            clearPlotPoints();
            mathMessage(QStringLiteral("SCRIPT ERROR"), QString::fromStdString(script.error));
            return;
        }
        std::string expansionError;
        const std::string expression = scriptExpression(script, &expansionError);
        if (!expansionError.empty()) {
            clearPlotPoints();
            mathMessage(QStringLiteral("SCRIPT ERROR"), QString::fromStdString(expansionError));
            return;
        }
        if (isEmptyExpression(expression)) {
            clearPlotPoints();
            mathMessage(QStringLiteral("PARSER ERROR"), QLatin1String(emptyExpressionMessage));
            return;
        }
        // Said, so that a plot under the script's titles is not taken for
        // an expression the script meant to give.
        if (script.expressionLine == 0)
            logPrint("%s", easyExpressionLine(defaults.expression).c_str());
        CalculatorRun run;
        run.expression = QString::fromStdString(expression);
        run.points = script.points;
        run.start = 0;
        run.step = script.step;
        run.title = QString::fromStdString(script.title);
        run.xLegend = QString::fromStdString(script.xLegend);
        run.yLegend = QString::fromStdString(script.yLegend);
        run.scriptLine = script.expressionLine;
        calculatorIterate(run);
        return;
    }

    // An empty expression would evaluate to NaN: say what is wrong instead.
    if (isEmptyExpression(typed.toStdString())) {
        if (ui.calculatorIterGB->isChecked())
            clearPlotPoints();
        mathMessage(QStringLiteral("PARSER ERROR"), QLatin1String(emptyExpressionMessage));
        return;
    }

    QString text = typed;
    MathCalculatorPostfix(text);

    if (ui.calculatorIterGB->isChecked()) {
        CalculatorRun run;
        run.expression = text;
        run.points = static_cast<unsigned long long>(ui.calculateIterations->value());
        run.start = ui.calculatorXvalue->value();
        run.step = ui.calculatorStep->value();
        run.title = ui.calculatorTitle->text();
        run.xLegend = ui.calculatorHor->text();
        run.yLegend = ui.calculatorVer->text();
        calculatorIterate(run);
        return;
    }

    QtMathParser parser(true);
    MathCalculatorAddConstants(parser);
    CalculatorVariables variables;
    bindVariables(parser, variables);
    bool ok = false;
    const double result = parser.evaluate(text, &ok);
    if (!ok) {
        mathMessage(QStringLiteral("PARSER ERROR"), parser.lastError());
        return;
    }
    logPrint("%s", calculatorResultLine(result, ui.calculatorDecimals->value()).c_str());
}

bool Quarvel::calculatorIterate(CalculatorRun run)
{
    if (run.points > maxCalculatorPoints) {
        logPrint("Iterations limited to %llu points (%llu asked).", maxCalculatorPoints,
                 run.points);
        run.points = maxCalculatorPoints;
    }
    const std::size_t n = static_cast<std::size_t>(run.points);
    if (n == 0)
        return false;

    std::unique_ptr<double[]> xs(new (std::nothrow) double[n]);
    std::unique_ptr<double[]> ys(new (std::nothrow) double[n]);
    if (!xs || !ys) {
        xs.reset();
        ys.reset();
        clearPlotPoints();
        mathMessage(QStringLiteral("MEMORY ERROR"),
                          QStringLiteral("Not enough memory for %1 points.").arg(run.points));
        return false;
    }

    QtMathParser parser(true);
    MathCalculatorAddConstants(parser);
    CalculatorVariables v;
    bindVariables(parser, v);

    // The first point compiles the expression; the others run its program
    // again with the next values of the variables.
    v.x = runAbscissa(run.start, run.step, 0);
    bool ok = false;
    double result = parser.evaluate(run.expression, &ok);
    if (!ok) {
        clearPlotPoints();
        // The script's definitions were read alone: what is refused now is
        // its "expr" line.
        if (run.scriptLine > 0)
            mathMessage(QStringLiteral("SCRIPT ERROR"),
                        QString::fromStdString(scriptLineError(run.scriptLine, parser.lastError().toStdString())));
        else
            mathMessage(QStringLiteral("PARSER ERROR"), parser.lastError());
        return false;
    }
    xs[0] = v.x;
    ys[0] = result;
    // A run that takes more than a moment shows its progress and can be
    // stopped; the dialog blocks the window meanwhile, so nothing else changes
    // the editor or closes the window under the run.
    std::unique_ptr<QProgressDialog> progress;
    QElapsedTimer clock;
    clock.start();
    qint64 lastLook = 0;
    for (std::size_t k = 1; k < n; ++k) {
        v.y = result;
        v.x = runAbscissa(run.start, run.step, k);
        v.i = static_cast<double>(k);
        v.oa = runFraction(k, n);
        result = parser.evaluate();
        xs[k] = v.x;
        ys[k] = result;
        if ((k & 1023) != 0 || clock.elapsed() - lastLook < 50)
            continue;
        lastLook = clock.elapsed();
        if (!progress && lastLook >= 400) {
            progress.reset(new QProgressDialog(QStringLiteral("Evaluating %1 points").arg(n),
                                               QStringLiteral("Cancel"), 0, 1000, this));
            progress->setWindowTitle(QStringLiteral("Calculator"));
            progress->setWindowModality(Qt::WindowModal);
            progress->setAutoReset(false);
            progress->setAutoClose(false);
            progress->setMinimumDuration(0);
            progress->show();
        }
        if (!progress)
            continue;
        progress->setValue(static_cast<int>(1000.0 * static_cast<double>(k) / static_cast<double>(n)));
        QCoreApplication::processEvents();
        if (progress->wasCanceled()) {
            progress.reset();
            clearPlotPoints();
            logPrint("Calculator run stopped after %llu of %llu points: nothing is plotted.",
                     static_cast<unsigned long long>(k + 1), static_cast<unsigned long long>(n));
            return false;
        }
    }
    progress.reset();

    clearPlotPoints();
    plotX = xs.release();
    plotY = ys.release();
    plotCount = static_cast<int>(n);
    // The plot leaves a point without a finite value out (a gap, as at a
    // pole); the log says how many there are, so none goes unnoticed.
    const std::string gaps = nonFinitePointsLine(plotX, plotY, n);
    if (!gaps.empty())
        logPrint("%s", gaps.c_str());
    showPlotWindow(run.title, run.xLegend, run.yLegend);
    return true;
}

void Quarvel::clearPlotPoints()
{
    delete[] plotX;
    delete[] plotY;
    plotX = nullptr;
    plotY = nullptr;
    plotCount = 0;
}

void Quarvel::setPlotPoints(const double *x, const double *y, int n)
{
    clearPlotPoints();
    if (n <= 0)
        return;
    plotX = new double[static_cast<std::size_t>(n)];
    plotY = new double[static_cast<std::size_t>(n)];
    std::copy(x, x + n, plotX);
    std::copy(y, y + n, plotY);
    plotCount = n;
}

void Quarvel::mathMessage(const QString &title, const QString &text)
{
    QMessageBox::critical(this, title, text, QMessageBox::Ok);
}

void Quarvel::showPlotWindow(const QString &title, const QString &xLegend,
                                 const QString &yLegend)
{
    if (plotCount <= 0 || !plotX || !plotY)
        return;
    auto *plot = new DataPlot(title, xLegend, yLegend, QString(), nullptr);
    // A plot left open must not keep the program running once the main
    // window has closed.
    plot->setAttribute(Qt::WA_QuitOnClose, false);
    // Closing a plot frees it with its copy of the points (16 bytes a point);
    // one still open when the program ends is closed and freed on the way out.
    plot->setAttribute(Qt::WA_DeleteOnClose, true);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, plot, &QWidget::close);
    if (plot->addCurve(QStringLiteral("f(y)"), plotCount, plotX, plotY, 0, 0) < 0) {
        delete plot;   // no memory for the plot's copy of the points; it has said so
        return;
    }
    plot->show();
}

void Quarvel::MathCalculatorPlot()
{
    // A click that opens nothing says why; what the page and the log hold stays.
    if (plotCount <= 0 || !plotX || !plotY) {
        logPrint("%s", nothingToPlotLine);
        return;
    }
    showPlotWindow(ui.calculatorTitle->text(), ui.calculatorHor->text(),
                       ui.calculatorVer->text());
}

void Quarvel::MathCalculatorHelp()
{
    Helper helper(this);
    helper.showPage(QStringLiteral("qrc:/Quarvel/images/parser.htm"));
    helper.exec();
}

// ---------------------------------------------------------------- modes

void Quarvel::MathCalculatoreMode(bool checked)
{
    if (!checked)
        return;
    ui.calculatorEasyGB->setChecked(false);
    ui.calculatorLoadPB->setEnabled(true);
    ui.calculatorSavePB->setEnabled(true);
}

void Quarvel::MathCalculatoreModeEasy(bool checked)
{
    if (!checked)
        return;
    ui.calculatorExpertGB->setChecked(false);
    ui.calculatorLoadPB->setEnabled(false);
    ui.calculatorSavePB->setEnabled(false);
}

// ---------------------------------------------------------------- script files

namespace {

// Whether two paths name one file: the same file when both exist (through
// links), else the same absolute name.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    const QString canonicalA = first.canonicalFilePath(), canonicalB = second.canonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty())
        return canonicalA == canonicalB;
    return first.absoluteFilePath() == second.absoluteFilePath();
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The file chosen in the "Save script" dialog, with ".ms" added to a name
// without an ending: Load lists "*.ms" files only, so "mytest" could never be
// loaded again. The dialog asked before replacing the name as typed, not the
// one with the ending: when that one exists, it is asked about here, and a
// "No" goes back to the dialog. Empty when the user cancels.
QString chooseScriptSavePath(QWidget *parent, const QString &folder)
{
    QString start = folder;
    for (;;) {
        QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save script"), start,
                                                    QLatin1String(scriptFilter));
        if (path.isEmpty())
            return path;
        const QFileInfo chosen(path);
        if (!chosen.suffix().isEmpty() || chosen.isDir())
            return path;
        const QString typed = path;
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("ms") : QStringLiteral(".ms");
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink())
            return path;
        const auto answer = QMessageBox::warning(
            parent, QStringLiteral("Save script"),
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer == QMessageBox::Yes)
            return path;
        start = typed;
    }
}

// The size in bytes of the file a script of text makes, when it is more than
// the editor loads (and the start reads): such a file could never be opened
// whole again. 0 when it fits.
qint64 sizePastTheBound(const QString &text)
{
    const qint64 size = ScriptFile::writtenSize(text);
    return size > qint64(scriptFileLimit) ? size : 0;
}

} // namespace

// The kept script at start-up. A missing file leaves the editor as it is
// silently (there is none before the first session ends); any other failure
// leaves it as it is with a log line, and the file is not written over at exit.
// Only the head of a script larger than the editor's bound is read: it is
// shown and said, and the file is left whole at exit.
void Quarvel::MathCalculatorLoad(const QString &path)
{
    QString text, why;
    ScriptFile::Reading reading;
    const qint64 limit = qint64(scriptFileLimit);
    lossyKeptScript.clear();
    if (ScriptFile::read(path, &text, &why, &reading, limit)) {
        ui.calculatorEditor->setPlainText(text);
        // As the editor holds it, so that an untouched script compares equal.
        const QString held = ui.calculatorEditor->heldText();
        keptScriptText = held;
        keptScriptFile = {path, true, held, limit, reading.fileSize};
        logScriptReading(path, reading, true);
        return;
    }
    // A link that leads nowhere readable (a loop) is there all the same.
    const QFileInfo file(path);
    keptScriptFile = {path, file.exists() || file.isSymLink(), QString()};
    if (file.exists() || file.isSymLink()) {
        unreadKeptScript = path;
        // The reason alone: the refusal at exit names the file itself.
        const QString named = nativePath(path) + QStringLiteral(": ");
        unreadKeptWhy = why.startsWith(named) ? why.mid(named.size()) : why;
        logPrint("Script not loaded: %s", why.toUtf8().constData());
        logPrint("%s", "The kept script is not written over at exit, since it could not be read.");
    }
}

QString Quarvel::scriptSaveRefusal(const QString &path) const
{
    if (!unreadKeptScript.isEmpty() && sameFile(path, unreadKeptScript))
        return QStringLiteral("%1 could not be read when the program started (%2), so it is not "
                              "written over.")
            .arg(nativePath(path), unreadKeptWhy);
    if ((!lossyScriptFile.isEmpty() && sameFile(path, lossyScriptFile))
        || (!lossyKeptScript.isEmpty() && sameFile(path, lossyKeptScript)))
        return QStringLiteral("%1 was read with loss (see the log), so saving the editor's text "
                              "over it would lose what could not be read; it is left as it was.")
            .arg(nativePath(path));
    if (!lossyKeptCopy.isEmpty() && sameFile(path, lossyKeptCopy))
        return QStringLiteral("%1 is not written: the kept script %2 was read with loss (see the log), and "
                              "every later start would read this copy in its place, without what could not "
                              "be read.")
            .arg(nativePath(path), nativePath(lossyKeptScript));
    return QString();
}

QString Quarvel::saveKeptScript(const QString &path)
{
    const QString text = ui.calculatorEditor->heldText();
    if (text.trimmed().isEmpty())
        return QString();
    const QString refusal = scriptSaveRefusal(path);
    if (!refusal.isEmpty())
        return refusal;
    // A script the user left as it was read is never written: not in another
    // encoding, not with its no-break spaces made blanks, and not over what
    // another copy has saved there since.
    const bool keptHere = !keptScriptFile.path.isEmpty() && sameFile(path, keptScriptFile.path);
    if (keptHere && keptScriptFile.exists && text == keptScriptFile.text)
        return QString();
    // Nor is the script read from a file the user cannot write copied, as it
    // was read, into the user's own: the next start reads it where it is.
    if (keptHere && !keptScriptFile.exists && text == keptScriptText)
        return QString();
    // The next start reads no more than this: a larger script would come back
    // cut.
    if (const qint64 size = sizePastTheBound(text)) {
        const QLocale locale;
        return QStringLiteral("%1 is not written: the script holds %2 bytes, more than the %3 the "
                              "program reads at its next start, which would show only part of it.")
            .arg(nativePath(path), locale.toString(size), locale.toString(qint64(scriptFileLimit)));
    }
    // Every running copy of the program started from the same folder keeps
    // its script in this file, and all of them may close at once (a log-out
    // closes every window). Checked and replaced in one step for the copies,
    // the second finds what the first wrote, as it does a second later.
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    lock.setStaleLockTime(10000);   // far longer than writing the largest script kept
    const LockTaking taking = takeLockFile(lock, lockPath, 5000);
    if (taking.state == LockTaking::HeldByAnother)
        return QStringLiteral("%1 is being written by another running copy of the program, so it is "
                              "not written over.")
            .arg(nativePath(path));
    // No copy holds it, and none can take it: it stays so until it is
    // removed, so the word names it, and names what to remove when that is
    // not the lock itself (removing the lock would hold only until the next
    // one left behind), and says who can.
    if (taking.state == LockTaking::Blocked) {
        const QString named = taking.inTheWay == lockPath ? QStringLiteral("it") : nativePath(taking.inTheWay);
        const QString remedy =
            taking.removal.isEmpty()
                ? QStringLiteral("remove %1 to keep the script again").arg(named)
                : QStringLiteral("removing %1 keeps the script again, but %2").arg(named, taking.removal);
        return QStringLiteral("%1 is not written: its lock file %2 %3. Copies of the program take that "
                              "file in turn to write the script; %4.")
            .arg(nativePath(path), nativePath(lockPath), taking.problem, remedy);
    }
    // (A folder that takes no lock file takes no script either: the write
    // below says why.)
    if (keptHere) {
        const QFileInfo file(path);
        if (file.exists() || file.isSymLink()) {
            // When the file no longer holds what this window read (or last
            // wrote), another copy has saved its work there since, and writing
            // this window's text would lose it. Read alike, a file that grew
            // past the bound shows the same head: its size tells the change.
            QString now;
            ScriptFile::Reading again;
            const bool read = ScriptFile::read(path, &now, nullptr, &again, keptScriptFile.readLimit);
            now = CodeEditor::asHeld(now);
            const bool sameSize = keptScriptFile.readLimit < 0 || again.fileSize == keptScriptFile.size;
            if (!read || !sameSize || !keptScriptFile.exists || now != keptScriptFile.text) {
                // Nothing of this window is lost when the file holds its text
                // already, or when the text is the one this window read: the
                // file is left as it is.
                if ((read && now == text) || text == keptScriptText)
                    return QString();
                return QStringLiteral("%1 has changed since this window read it (another running "
                                      "copy of the program may have saved its script there), so it "
                                      "is not written over.")
                    .arg(nativePath(path));
            }
        }
    }
    QString why;
    if (!ScriptFile::write(path, text, &why))
        return why;
    keptScriptText = text;
    if (keptHere)
        keptScriptFile = {path, true, text, qint64(scriptFileLimit), ScriptFile::writtenSize(text)};
    return QString();
}

QString Quarvel::keptScriptPath() const
{
    return keptScriptFile.path.isEmpty() ? Paths::writableSysFile(QLatin1String(keptScript))
                                         : keptScriptFile.path;
}

// The kept script at the end of the session, when the window goes without
// being closed (its close has settled the script otherwise). A failure is
// logged and written to the error output, since the window is about to go.
void Quarvel::MathCalculatorSave(const QString &path)
{
    if (keptScriptSettled && ui.calculatorEditor->heldText() == keptScriptSettledText)
        return;
    const QString why = saveKeptScript(path);
    if (why.isEmpty())
        return;
    const QByteArray line = "Script not saved: " + why.toUtf8();
    logPrint("%s", line.constData());
    consoleLine(ConsoleStream::Error, line);
}

bool Quarvel::settleKeptScriptAtClose()
{
    const QString kept = keptScriptPath();
    const QString why = saveKeptScript(kept);
    const QString text = ui.calculatorEditor->heldText();
    // Nothing is lost when the save went through, or when the editor holds
    // nothing or only what the kept script already holds.
    if (why.isEmpty() || text.trimmed().isEmpty() || text == keptScriptText) {
        keptScriptSettled = true;
        keptScriptSettledText = text;
        return true;
    }
    // A script larger than the editor loads is offered no file: none could
    // give it back whole.
    const bool fits = sizePastTheBound(text) == 0;
    for (;;) {
        const QString said =
            fits ? QStringLiteral("Save it to another file before the window closes?")
                 : QStringLiteral("No other file can keep it either: the editor loads no script of more "
                                  "than %1 bytes. Keep the window open to shorten it?")
                       .arg(QLocale().toString(qint64(scriptFileLimit)));
        QMessageBox question(QMessageBox::Warning, QStringLiteral("SCRIPT NOT SAVED"),
                             QStringLiteral("The calculator's script cannot be kept for the next "
                                            "session:\n%1\n\n%2")
                                 .arg(why, said),
                             (fits ? QMessageBox::Save : QMessageBox::NoButton) | QMessageBox::Discard
                                 | QMessageBox::Cancel,
                             this);
        question.setDefaultButton(fits ? QMessageBox::Save : QMessageBox::Cancel);
        if (fits)
            question.button(QMessageBox::Save)->setText(QStringLiteral("Save as..."));
        question.button(QMessageBox::Discard)->setText(QStringLiteral("Close without saving"));
        question.button(QMessageBox::Cancel)->setText(QStringLiteral("Keep the window open"));
        const int answer = question.exec();
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Save) {
            const QString path = chooseScriptSavePath(this, scriptFolder());
            if (path.isEmpty() || !saveScriptTo(path))
                continue;   // asked again: the script is still not saved
        }
        keptScriptSettled = true;
        keptScriptSettledText = text;
        return true;
    }
}

void Quarvel::closeEvent(QCloseEvent *event)
{
    closeAsking = true;
    const bool settled = settleKeptScriptAtClose();
    closeAsking = false;
    if (!settled) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Quarvel::MathCalculatorLoad()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Load script"),
                                                      scriptFolder(),
                                                      QLatin1String(scriptFilter));
    if (path.isEmpty())
        return;
    QString text, why;
    ScriptFile::Reading reading;
    // Read one byte past the bound, so a file over it is known without
    // reading the rest.
    if (!ScriptFile::read(path, &text, &why, &reading, qint64(scriptFileLimit))) {
        mathMessage(QStringLiteral("READ ERROR"), QStringLiteral("Cannot load the script ") + why);
        return;
    }
    if (reading.fileSize > qint64(scriptFileLimit)) {
        const QLocale locale;
        mathMessage(QStringLiteral("READ ERROR"),
                    QStringLiteral("Cannot load the script %1: it holds %2 bytes, more than the %3 the editor "
                                   "loads. Nothing was loaded.")
                        .arg(QDir::toNativeSeparators(path), locale.toString(reading.fileSize),
                             locale.toString(qint64(scriptFileLimit))));
        return;
    }
    ui.calculatorEditor->setPlainText(text);
    const QString held = ui.calculatorEditor->heldText();
    const bool kept = isKeptScript(path);
    if (kept) {
        // Read now: the kept script may be written over again.
        unreadKeptScript.clear();
        keptScriptText = held;
    }
    if (!keptScriptFile.path.isEmpty() && sameFile(path, keptScriptFile.path))
        keptScriptFile = {path, true, held, qint64(scriptFileLimit), reading.fileSize};
    logScriptReading(path, reading, kept);
}

// What a script read said of its file. A file read with loss is left alone by
// every save from now on (until another script is loaded), so that one session
// cannot cut it or change its characters. The kept script read with loss stays
// so for the whole session, whatever the editor loads next: the exit would
// otherwise write the new text over it unasked.
void Quarvel::logScriptReading(const QString &path, const ScriptFile::Reading &reading, bool kept)
{
    lossyScriptFile = reading.lossy ? path : QString();
    if (kept && reading.lossy)
        lossyKeptScript = path;
    for (const QString &note : reading.notes)
        logPrint("%s", note.toUtf8().constData());
    if (!reading.lossy)
        return;
    if (kept)
        logPrint("%s", "The kept script is not saved at exit, so its file keeps what could not "
                       "be read; the Save button writes the editor's text where you choose.");
    else
        logPrint("%s", QStringLiteral("%1 is not saved over, so it keeps what could not be read; "
                                      "the Save button writes the editor's text under another name.")
                           .arg(QFileInfo(path).fileName())
                           .toUtf8()
                           .constData());
}

bool Quarvel::saveScriptTo(const QString &path)
{
    const QString refusal = scriptSaveRefusal(path);
    if (!refusal.isEmpty()) {
        mathMessage(QStringLiteral("SAVE REFUSED"), QStringLiteral("The script is not saved: ") + refusal);
        return false;
    }
    const QString text = ui.calculatorEditor->heldText();
    if (refuseScriptPastTheBound(text))
        return false;
    QString why;
    if (!ScriptFile::write(path, text, &why)) {
        mathMessage(QStringLiteral("WRITE ERROR"), QStringLiteral("Cannot save the script ") + why);
        return false;
    }
    if (isKeptScript(path))
        keptScriptText = text;
    if (!keptScriptFile.path.isEmpty() && sameFile(path, keptScriptFile.path))
        keptScriptFile = {path, true, text, qint64(scriptFileLimit), ScriptFile::writtenSize(text)};
    return true;
}

// A script larger than Load takes is refused before a file is chosen: it
// could never be loaded again.
bool Quarvel::refuseScriptPastTheBound(const QString &text)
{
    const qint64 size = sizePastTheBound(text);
    if (size == 0)
        return false;
    const QLocale locale;
    mathMessage(QStringLiteral("SAVE REFUSED"),
                QStringLiteral("The script is not saved: it holds %1 bytes, more than the %2 the editor "
                               "loads, so it could not be loaded again.")
                    .arg(locale.toString(size), locale.toString(qint64(scriptFileLimit))));
    return true;
}

void Quarvel::MathCalculatorSave()
{
    if (refuseScriptPastTheBound(ui.calculatorEditor->heldText()))
        return;
    const QString path = chooseScriptSavePath(this, scriptFolder());
    if (!path.isEmpty())
        saveScriptTo(path);
}
