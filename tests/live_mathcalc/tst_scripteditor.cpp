// The script editor: its gutter and current line, the highlighter's colours,
// and the .ms files (load, save, the script kept between sessions).
#include <QtTest>

#include <QAbstractButton>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include "addresssanitizer.h"
#include "bringtofront.h"
#include "closesignals.h"
#include "calc/math/calculator.h"
#include "modaltools.h"
#include "codeeditor.h"
#include "filebytes.h"
#include "filesizelimit.h"
#include "highlighter.h"
#include "paths.h"
#include "quarvelfixture.h"
#include "scriptfile.h"
#include "timebudget.h"
#include "quarvelform.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <optional>
#include <random>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace QuarvelFixture;

class ScriptEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void gutterWidth();
    void currentLine();
    void highlighting_data();
    void highlighting();
    void blockComments();
    void longLineColouring();
    void ordinaryLinesBreakBetweenWords();
    void longLineInTime_data();
    void longLineInTime();
    void scriptSkipsWhatIsShownAsComment_data();
    void scriptSkipsWhatIsShownAsComment();
    void roundTrip_data();
    void roundTrip();
    void readingDetails_data();
    void readingDetails();
    void failedLoadKeepsTheEditor();
    void keptScriptIsNeverEmptied();
    void failedSaveIsReported();
    void fullDiskKeepsOldScript();
    void keptBetweenSessions();
    void keptScriptOfAnotherEncoding_data();
    void keptScriptOfAnotherEncoding();
    void loadedScriptSaysItsEncoding();
    void newLineCharactersAreSaid_data();
    void newLineCharactersAreSaid();
    void damagedScriptIsNotSavedOver();
    void unreadKeptScriptIsNotWrittenOver_data();
    void unreadKeptScriptIsNotWrittenOver();
    void closeAsksWhenTheScriptCannotBeKept_data();
    void closeAsksWhenTheScriptCannotBeKept();
    void signalWaitsForTheCloseQuestion_data();
    void signalWaitsForTheCloseQuestion();
    void saveAddsTheEnding_data();
    void saveAddsTheEnding();
    void twoCopiesOfOneKeptScript_data();
    void twoCopiesOfOneKeptScript();
    void keptScriptOverTheBound();
    void unreadableCountIsOfTheTextShown();
    void loadHasABound_data();
    void loadHasABound();
    void heldTextKeepsEveryCharacter_data();
    void heldTextKeepsEveryCharacter();
    void saveHasTheLoadBound_data();
    void saveHasTheLoadBound();
    void longLineMemoryGoesWithTheLine_data();
    void longLineMemoryGoesWithTheLine();
    void keysAtALongLineTakeNoFreshPages_data();
    void keysAtALongLineTakeNoFreshPages();

private:
    QTemporaryDir dir;
};

void ScriptEditorTest::init()
{
    clearLog();
}

void ScriptEditorTest::gutterWidth()
{
    CodeEditor editor;
    const int nine = editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
    editor.setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
    QCOMPARE(editor.lineNumberWidth(), nine + 3);
    QCOMPARE(editor.viewport()->x() - editor.frameWidth(), nine + 3);   // the text moves
    editor.appendPlainText(QStringLiteral("10"));
    QCOMPARE(editor.lineNumberWidth(), 2 * nine + 3);
    QCOMPARE(editor.viewport()->x() - editor.frameWidth(), 2 * nine + 3);
}

void ScriptEditorTest::currentLine()
{
    CodeEditor editor;
    editor.setPlainText(QStringLiteral("one\ntwo"));
    QTextCursor cursor = editor.textCursor();
    cursor.movePosition(QTextCursor::End);
    editor.setTextCursor(cursor);
    QCOMPARE(editor.extraSelections().size(), 1);
    const QTextEdit::ExtraSelection line = editor.extraSelections().first();
    QCOMPARE(line.format.background().color(), QColor(255, 255, 153));
    QVERIFY(line.format.property(QTextFormat::FullWidthSelection).toBool());
    QCOMPARE(line.cursor.block().text(), QStringLiteral("two"));

    editor.setReadOnly(true);
    editor.setTextCursor(editor.textCursor());   // moves nothing, but asks again
    cursor.movePosition(QTextCursor::Start);
    editor.setTextCursor(cursor);
    QVERIFY(editor.extraSelections().isEmpty());
}

// The format at one position of the first block of a highlighted document.
static QTextCharFormat formatAt(const QString &text, int blockNumber, int position)
{
    QTextDocument document;
    document.setPlainText(text);
    (new Highlighter(&document))->rehighlight();   // at once, not from the event loop
    const QTextBlock block = document.findBlockByNumber(blockNumber);
    QTextCharFormat found;
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (position >= range.start && position < range.start + range.length)
            found = range.format;
    return found;
}

void ScriptEditorTest::highlighting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    const QColor none;
    QTest::newRow("keyword") << "tan" << 0 << QColor(Qt::darkBlue) << true << false;
    QTest::newRow("script keyword") << "iterate 20" << 3 << QColor(Qt::darkBlue) << true << false;
    QTest::newRow("call over keyword") << "tan(x)" << 1 << QColor(Qt::blue) << false << true;
    QTest::newRow("x in a call") << "tan(x)" << 4 << QColor(Qt::darkBlue) << true << false;
    QTest::newRow("plain name") << "tangent" << 1 << none << false << false;
    QTest::newRow("Qt class") << "QString" << 2 << QColor(Qt::darkMagenta) << true << false;
    QTest::newRow("line comment") << "// sin x" << 4 << QColor(Qt::red) << false << false;
    QTest::newRow("call in a comment") << "// sin(x)" << 4 << QColor(Qt::blue) << false << true;
    QTest::newRow("quoted") << "title \"Damped sine\"" << 9 << QColor(Qt::darkGreen) << false
                            << false;
    QTest::newRow("block comment") << "a /* sin */ b" << 6 << QColor(Qt::red) << false << false;
    QTest::newRow("after block comment") << "a /* sin */ x" << 12 << QColor(Qt::darkBlue) << true
                                         << false;
    QTest::newRow("slash star slash") << "/*/ x" << 4 << QColor(Qt::darkBlue) << true << false;
}

void ScriptEditorTest::highlighting()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QColor, colour);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    const QTextCharFormat format = formatAt(text, 0, position);
    if (colour.isValid())
        QCOMPARE(format.foreground().color(), colour);
    else
        QVERIFY(!format.hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(format.fontWeight() == QFont::Bold, bold);
    QCOMPARE(format.fontItalic(), italic);
}

void ScriptEditorTest::blockComments()
{
    const QString text = QStringLiteral("x /* opened\nsin x\nstill */ x\nx");
    // Inside: red over the keyword rule; after the close: keywords again.
    QCOMPARE(formatAt(text, 0, 0).foreground().color(), QColor(Qt::darkBlue));
    QCOMPARE(formatAt(text, 0, 5).foreground().color(), QColor(Qt::red));
    QCOMPARE(formatAt(text, 1, 0).foreground().color(), QColor(Qt::red));
    QCOMPARE(formatAt(text, 2, 3).foreground().color(), QColor(Qt::red));
    QCOMPARE(formatAt(text, 2, 9).foreground().color(), QColor(Qt::darkBlue));
    QCOMPARE(formatAt(text, 3, 0).foreground().color(), QColor(Qt::darkBlue));
}

// A line longer than the highlighter colours: only its head has formats, and
// a block comment opened past the head still makes the next line red.
void ScriptEditorTest::longLineColouring()
{
    QString line;
    while (line.size() < 3 * Highlighter::colouredLength)
        line += QStringLiteral("x+");
    const QString text = line + QStringLiteral(" /* opened\nsin x\nclosed */ x");
    QTextDocument document;
    document.setPlainText(text);
    (new Highlighter(&document))->rehighlight();
    const QVector<QTextLayout::FormatRange> formats = document.firstBlock().layout()->formats();
    QVERIFY(!formats.isEmpty());
    for (const QTextLayout::FormatRange &range : formats)
        QVERIFY(range.start + range.length <= Highlighter::colouredLength);
    QCOMPARE(formatAt(text, 0, 0).foreground().color(), QColor(Qt::darkBlue));
    QCOMPARE(formatAt(text, 1, 0).foreground().color(), QColor(Qt::red));
    QCOMPARE(formatAt(text, 2, 10).foreground().color(), QColor(Qt::darkBlue));
}

// The screen lines of the first block of editor, as laid out now.
static QStringList screenLines(CodeEditor &editor)
{
    (void)editor.grab();   // lays out what shows
    const QTextBlock block = editor.document()->firstBlock();
    QStringList lines;
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
        const QTextLine line = block.layout()->lineAt(i);
        lines << block.text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

// A script's lines break between words as they are written; only a line too
// long for that (whose layout would cost the square of its length) makes the
// editor break lines anywhere, until new text is set.
void ScriptEditorTest::ordinaryLinesBreakBetweenWords()
{
    CodeEditor editor;
    editor.resize(307, 200);
    editor.show();
    QString comment = QStringLiteral("//");
    for (int i = 0; i < 40; ++i)
        comment += QStringLiteral(" abcdefghi");
    const auto brokenInWords = [&editor] {
        const QStringList lines = screenLines(editor);
        int inWords = 0;
        for (int i = 0; i + 1 < lines.size(); ++i)
            inWords += !lines[i].endsWith(QLatin1Char(' '));
        return lines.size() > 2 ? inWords : -1;
    };
    editor.setPlainText(comment + QStringLiteral("\nexpr = x"));
    QCOMPARE(brokenInWords(), 0);

    QString longLine = QStringLiteral("expr = ");
    while (longLine.size() <= CodeEditor::longLine)
        longLine += QStringLiteral("x+");
    editor.setPlainText(comment + QLatin1Char('\n') + longLine);
    QVERIFY(brokenInWords() > 0);

    editor.setPlainText(comment);
    QCOMPARE(brokenInWords(), 0);
    // Typed or pasted into a line, the long text counts as well.
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("\n") + longLine);
    QVERIFY(brokenInWords() > 0);
}

// One line of 1 MB without a blank (expr = x+x+...) in the real window,
// through the Load button and as the kept script at start: the Calculator page shows it, the cursor goes to its end and
// a character is typed there. Before, its layout cost the square of its length
// (200 KB: 47 s, 1 MB: more than 20 minutes); now it costs what the line is
// long. Loaded over a long line with the cursor at its end, the new line was
// laid out between words once more (40 s, as the old text went before the
// new one came).
void ScriptEditorTest::longLineInTime_data()
{
    QTest::addColumn<bool>("button");
    QTest::addColumn<bool>("overLongLine");
    QTest::newRow("Load button") << true << false;
    QTest::newRow("kept script at start") << false << false;
    QTest::newRow("Load button over a long line") << true << true;
}

void ScriptEditorTest::longLineInTime()
{
    QFETCH(bool, button);
    QFETCH(bool, overLongLine);
    Quarvel &w = window();
    QByteArray line = "expr = ";
    while (line.size() < 1000 * 1000)
        line += "x+";
    line += "x";
    const QString path = dir.filePath(QStringLiteral("long-line.ms"));
    writeBytes(path, line);
    CodeEditor *editor = w.ui.calculatorEditor;
    editor->setPlainText(overLongLine ? QString::fromLatin1(line.left(970000)) : QString());
    w.ui.calculatorExpertGB->setChecked(true);   // the script can be typed into
    w.show();
    bringToFront(editor);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (overLongLine) {
        editor->setFocus();
        editor->moveCursor(QTextCursor::End);
        (void)editor->grab();
    }

    // Whether lines broke between words at some step of the load: the old
    // text goes first, and the new one came in laid out that way.
    bool brokeInWords = false;
    const QMetaObject::Connection watch = connect(
        editor->document(), &QTextDocument::contentsChange, editor, [editor, &brokeInWords] {
            brokeInWords = brokeInWords || editor->wordWrapMode() != QTextOption::WrapAnywhere;
        });
    const qint64 workBefore = processorMs();
    if (button)
        ModalTools::answeringFileDialog(path, [&w] { w.MathCalculatorLoad(); });
    else
        w.MathCalculatorLoad(path);
    disconnect(watch);
    (void)editor->grab();
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_Y);
    (void)editor->grab();
    QCoreApplication::processEvents();
    const qint64 took = processorMs() - workBefore;

    const QString text = editor->toPlainText();
    editor->setPlainText(QString());
    w.ui.calculatorExpertGB->setChecked(false);
    w.hide();
    QCOMPARE(text, QString::fromLatin1(line + "y"));
    QVERIFY2(took < timeBudgetMs(30000), qPrintable(QStringLiteral("%1 ms of processor time").arg(took)));
    if (overLongLine)
        QVERIFY(!brokeInWords);
}

// The script reader skips exactly what the editor paints as comment (red):
// each red run reads as one blank, the rest as written.
void ScriptEditorTest::scriptSkipsWhatIsShownAsComment_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("lines inside a block") << "iterate 3\n/*\niterate 5\n*/\nstep 2";
    QTest::newRow("blocks on one line") << "a /* b */ c /* d */ e";
    QTest::newRow("block over lines") << "x /* open\nmore\nend */ y\nz";
    QTest::newRow("never closed") << "x\n/* open\nstill\n";
    QTest::newRow("slash star slash") << "/*/ x */ y";
    QTest::newRow("line comment") << "iterate 6 // not 7";
    QTest::newRow("line comment from the end of a block") << "/* a *// b";
    QTest::newRow("block opened in a line comment") << "step 1 // see /* here\niterate 4\n*/ iterate 5";
    QTest::newRow("slashes in a quoted text") << "title \"http://host\" rest";
    QTest::newRow("block in a quoted text") << "title \"a/*b*/c\"";
}

void ScriptEditorTest::scriptSkipsWhatIsShownAsComment()
{
    QFETCH(QString, script);
    QTextDocument document;
    document.setPlainText(script);
    (new Highlighter(&document))->rehighlight();
    QStringList shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QVector<bool> red(text.size(), false);
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            for (int i = range.start; i < range.start + range.length && i < text.size(); ++i)
                red[i] = range.format.foreground().color() == QColor(Qt::red);
        QString code;
        for (int i = 0; i < text.size(); ++i) {
            if (!red[i])
                code += text[i];
            else if (i == 0 || !red[i - 1])
                code += QLatin1Char(' ');
        }
        shown << code;
    }
    QCOMPARE(QString::fromStdString(scriptWithoutComments(script.toStdString())),
             shown.join(QLatin1Char('\n')));
}

void ScriptEditorTest::roundTrip_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("ascii") << "// damped sine\ndef A 5V\nexpr = A * sin(x)\n";
    QTest::newRow("non-ASCII") << QStringLiteral("// R = 10 kΩ, T = 25 °C, µ ≈ 4π·10⁻⁷ ✓\ntitle \"Größe\"");
    QTest::newRow("empty lines kept") << "\n\niterate 3\n\n";
    QTest::newRow("no-break space and line separator")
        << QStringLiteral("def R\u00a04.7k // one\u2028two\nexpr = x * R");
}

void ScriptEditorTest::roundTrip()
{
    QFETCH(QString, script);
    Quarvel &w = window();
    const QString path = dir.filePath(QStringLiteral("round.ms"));
    w.ui.calculatorEditor->setPlainText(script);
    w.MathCalculatorSave(path);
    QCOMPARE(fileBytes(path), script.toUtf8());   // UTF-8, "\n" line ends
    w.ui.calculatorEditor->setPlainText(QStringLiteral("something else"));
    w.MathCalculatorLoad(path);
    QCOMPARE(w.ui.calculatorEditor->heldText(), script);
    QCOMPARE(logLines(), QStringList{QString()});
}

void ScriptEditorTest::readingDetails_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("CR LF") << QByteArray("iterate 3\r\nstep 1\r\n") << "iterate 3\nstep 1\n";
    QTest::newRow("NUL ends the text") << QByteArray("expr = x\0garbage", 16) << "expr = x";
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF// \xC3\xA9t\xC3\xA9") << "// été";
    QTest::newRow("Latin-1") << QByteArray("// \xE9t\xE9 25 \xB0") << QStringLiteral("// \u00e9t\u00e9 25 \u00b0");
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE/\0/\0 \0\xA9\x03\r\0\n\0x\0", 16)
                                          << QStringLiteral("// \u03a9\nx");
}

void ScriptEditorTest::readingDetails()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = dir.filePath(QStringLiteral("details.ms"));
    writeBytes(path, bytes);
    window().MathCalculatorLoad(path);
    QCOMPARE(window().ui.calculatorEditor->toPlainText(), text);
}

void ScriptEditorTest::failedLoadKeepsTheEditor()
{
    Quarvel &w = window();
    w.ui.calculatorEditor->setPlainText(QStringLiteral("keep me"));
    // No kept script yet (a first session): nothing to say.
    w.MathCalculatorLoad(dir.filePath(QStringLiteral("missing.ms")));
    QCOMPARE(w.ui.calculatorEditor->toPlainText(), QStringLiteral("keep me"));
    QCOMPARE(logLines(), QStringList{QString()});
    // A file that exists but cannot be read is reported.
    w.MathCalculatorLoad(dir.path());
    QCOMPARE(w.ui.calculatorEditor->toPlainText(), QStringLiteral("keep me"));
    QVERIFY2(logLines().first().startsWith(QLatin1String("Script not loaded: ")),
             qPrintable(logLines().first()));

    QString text = QStringLiteral("untouched"), why;
    QVERIFY(!ScriptFile::read(dir.path(), &text, &why));
    QCOMPARE(text, QStringLiteral("untouched"));
    QVERIFY(why.contains(dir.path()));
}

void ScriptEditorTest::keptScriptIsNeverEmptied()
{
    Quarvel &w = window();
    const QString path = dir.filePath(QStringLiteral("kept.ms"));
    writeBytes(path, "iterate 5\n");
    for (const QString &nothing : {QString(), QStringLiteral("  \n\t\n")}) {
        w.ui.calculatorEditor->setPlainText(nothing);
        w.MathCalculatorSave(path);
        QCOMPARE(fileBytes(path), QByteArray("iterate 5\n"));
    }
    w.ui.calculatorEditor->setPlainText(QStringLiteral("iterate 6"));
    w.MathCalculatorSave(path);
    QCOMPARE(fileBytes(path), QByteArray("iterate 6"));
}

void ScriptEditorTest::failedSaveIsReported()
{
    Quarvel &w = window();
    w.ui.calculatorEditor->setPlainText(QStringLiteral("expr = x"));
    w.MathCalculatorSave(dir.filePath(QStringLiteral("no/such/folder/kept.ms")));
    QVERIFY2(logLines().first().startsWith(QLatin1String("Script not saved: ")),
             qPrintable(logLines().first()));

    // A target that cannot be replaced keeps its content: here a folder stands
    // where the file would go.
    const QString blocked = dir.filePath(QStringLiteral("blocked.ms"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("blocked.ms")));
    QString why;
    QVERIFY(!ScriptFile::write(blocked, QStringLiteral("x"), &why));
    QVERIFY(!why.isEmpty());
    QVERIFY(QFileInfo(blocked).isDir());
}

// A script of a few hundred bytes on a disk with room for 64: the save fails
// before it reaches the disk, says so, and the script that was there stays
// whole (a small write sits in a buffer until the very end, where a failure
// was once lost).
void ScriptEditorTest::fullDiskKeepsOldScript()
{
    Quarvel &w = window();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kept.ms"));
    const QByteArray old = "// the script that was there before\nexpr = sin(x) * 2\niterate 100\n";
    writeBytes(path, old);
    QString script = QStringLiteral("// a longer script\n");
    for (int i = 0; i < 12; ++i)
        script += QStringLiteral("def f%1 (x * %1 + 1)\n").arg(i);
    QVERIFY(script.toUtf8().size() > 200 && script.toUtf8().size() < 1000);
    w.ui.calculatorEditor->setPlainText(script);
    {
        FileSizeLimit full(64);
        w.MathCalculatorSave(path);
    }
    QCOMPARE(fileBytes(path), old);
    QVERIFY2(logLines().first().startsWith(QLatin1String("Script not saved: ")), qPrintable(logLines().first()));
    QVERIFY2(logLines().first().contains(QLatin1String("kept.ms")), qPrintable(logLines().first()));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.ms"});

    // With room the same save goes through.
    w.MathCalculatorSave(path);
    QCOMPARE(fileBytes(path), script.toUtf8());
}

// The script in the editor when a window closes is there when the next opens;
// an empty editor leaves the kept script alone.
void ScriptEditorTest::keptBetweenSessions()
{
    const QString kept = Paths::writableSysFile(QStringLiteral("script/_latestMathEditor.ms"));
    const bool existed = QFile::exists(kept);
    const QByteArray before = fileBytes(kept);
    const QString script = QStringLiteral("// kept: 4.7 kΩ\nexpr = x * 2");
    {
        Quarvel first;
        first.ui.calculatorEditor->setPlainText(script);
    }
    const QByteArray saved = fileBytes(kept);
    QString reloaded;
    {
        Quarvel second;
        reloaded = second.ui.calculatorEditor->toPlainText();
        second.ui.calculatorEditor->clear();
    }
    const QByteArray afterEmpty = fileBytes(kept);
    if (existed)
        writeBytes(kept, before);
    else
        QFile::remove(kept);

    QCOMPARE(saved, script.toUtf8());
    QCOMPARE(reloaded, script);
    QCOMPARE(afterEmpty, script.toUtf8());
}

// The answers to the close question "SCRIPT NOT SAVED" (its title and text
// kept, then the button named answer; beforeAnswer runs first) and to the file
// dialog of its "Save as...", which names elsewhere.
static QList<std::function<void(QWidget *)>> closeQuestionAnswers(const QString &answer, const QString &elsewhere,
                                                                  QString *title, QString *text,
                                                                  const std::function<void()> &beforeAnswer = {})
{
    QList<std::function<void(QWidget *)>> answers{[=](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        *title = box->windowTitle();
        *text = box->text();
        if (beforeAnswer)
            beforeAnswer();
        for (QAbstractButton *button : box->buttons())
            if (button->text() == answer)
                button->click();
    }};
    answers << [elsewhere](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(elsewhere);
        static_cast<QDialog *>(dialog)->accept();
    };
    return answers;
}

static QByteArray fixture(const char *name)
{
    return fileBytes(QStringLiteral(QUARVEL_SCRIPT_FIXTURES "/") + QLatin1String(name));
}

// A kept script written by another editor: read whole and said so in the log;
// left with its own bytes at exit when untouched, and written as UTF-8 with
// every character once edited. One that could not be read whole is left as
// it is at exit.
void ScriptEditorTest::keptScriptOfAnotherEncoding_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("text");        // in the editor
    QTest::addColumn<QStringList>("notes");   // the log's lines about the file
    QTest::addColumn<bool>("rewritten");      // the exit save writes an edited text as UTF-8
    const QString kept = QStringLiteral("_latestMathEditor.ms");
    QTest::newRow("Latin-1") << "latin1.ms"
        << QStringLiteral("// Gr\u00f6\u00dfe: 4.7 \u00b5F at 25 \u00b0C, caf\u00e9\n"
                          "title \"Gr\u00f6\u00dfe\"\nexpr = x * 2\n")
        << QStringList{kept + " is not UTF-8: read as Windows-1252 (Latin-1). Saving writes it as UTF-8."}
        << true;
    QTest::newRow("UTF-16 with its mark") << "utf16le-bom.ms"
        << QStringLiteral("// Gr\u00f6\u00dfe in \u00b5m, 25 \u00b0C, 10 k\u03a9\niterate 4\nexpr = x + 1\n")
        << QStringList{kept + " is not UTF-8: read as UTF-16 (little-endian), as its byte-order mark "
                              "says. Saving writes it as UTF-8.",
                       kept + " ends its lines with CR LF: saving writes LF line ends."}
        << true;
    // Line ends and a mark that a save does not write are said once, where
    // the file is read; before, the save changed them without a word.
    const QString crLfText = QStringLiteral("// R = 4.7 k\u03a9\niterate 3\nexpr = x * 2\n");
    QTest::newRow("UTF-8 with its mark, CR LF") << "utf8-bom-crlf.ms" << crLfText
        << QStringList{kept + " ends its lines with CR LF and begins with a UTF-8 byte-order mark: saving "
                              "writes LF line ends and no byte-order mark."}
        << true;
    QTest::newRow("lines ended by CR") << "cr.ms" << crLfText
        << QStringList{kept + " ends its lines with CR: saving writes LF line ends."} << true;
    const QString notSaved = QStringLiteral("The kept script is not saved at exit, so its file keeps "
                                            "what could not be read; the Save button writes the "
                                            "editor's text where you choose.");
    QTest::newRow("NUL byte") << "nul.ms" << "expr = x * 3\niterate 2"
        << QStringList{kept + ": the text ends at a NUL character on line 2; the rest of the file is "
                              "not read.",
                       notSaved}
        << false;
    // UTF-8 damaged by one byte: shown with its own characters and never
    // written back (read as Windows-1252 and saved, "kΩ" became "kÎ©" for good).
    const QString bad(QChar(0xFFFD));
    const QString damaged = kept + " is UTF-8 with bytes that are not UTF-8: read as UTF-8, with " + bad
                            + " for each piece that is not.";
    QTest::newRow("UTF-8 with a stray byte") << "utf8-stray-byte.ms"
        << QStringLiteral("// R = 4.7 k\u03a9, T = 25 \u00b0C \u2013 stable ") + bad + "F\nexpr = x * 2\n"
        << QStringList{damaged, kept + ": 1 character could not be read and shows as " + bad + ".", notSaved}
        << false;
    QTest::newRow("UTF-8 cut in its last character") << "utf8-cut.ms"
        << QStringLiteral("// R = 4.7 k\u03a9, T = 25 \u00b0C\nexpr = x * 2 // ") + bad
        << QStringList{damaged, kept + ": 1 character could not be read and shows as " + bad + ".", notSaved}
        << false;
}

// Run through the start-up load and the exit save themselves, on a file of
// the test's own: other test programs build windows that read the real kept
// script at the same time.
void ScriptEditorTest::keptScriptOfAnotherEncoding()
{
    QFETCH(QString, fixture);
    QFETCH(QString, text);
    QFETCH(QStringList, notes);
    QFETCH(bool, rewritten);
    Quarvel &w = window();
    const QString kept = dir.filePath(QStringLiteral("_latestMathEditor.ms"));
    const QByteArray bytes = ::fixture(fixture.toLatin1().constData());
    QVERIFY(!bytes.isEmpty());
    writeBytes(kept, bytes);

    w.MathCalculatorLoad(kept);   // as at start
    QCOMPARE(w.ui.calculatorEditor->toPlainText(), text);
    QCOMPARE(logLines(), notes);
    clearLog();
    w.MathCalculatorSave(kept);   // as at exit, untouched: the file keeps its own bytes
    QCOMPARE(fileBytes(kept), bytes);
    const QStringList readWithLoss{"Script not saved: " + QDir::toNativeSeparators(kept)
                                   + " was read with loss (see the log), so saving the editor's text over "
                                     "it would lose what could not be read; it is left as it was."};
    QCOMPARE(logLines(), rewritten ? QStringList{QString()} : readWithLoss);
    clearLog();
    w.ui.calculatorEditor->appendPlainText(QStringLiteral("expr = edited"));
    const QString edited = w.ui.calculatorEditor->toPlainText();
    QVERIFY(edited.startsWith(text) && edited.endsWith(QLatin1String("expr = edited")));
    w.MathCalculatorSave(kept);   // edited
    QCOMPARE(fileBytes(kept), rewritten ? edited.toUtf8() : bytes);
    QCOMPARE(logLines(), rewritten ? QStringList{QString()} : readWithLoss);

    // A script read whole lifts the protection again.
    writeBytes(kept, "expr = 1\n");
    w.MathCalculatorLoad(kept);
    w.ui.calculatorEditor->setPlainText(QStringLiteral("expr = 2\n"));
    w.MathCalculatorSave(kept);
    QCOMPARE(fileBytes(kept), QByteArray("expr = 2\n"));
}

void ScriptEditorTest::newLineCharactersAreSaid_data()
{
    QTest::addColumn<QString>("text");   // the file's text, as UTF-8
    QTest::addColumn<QString>("note");   // after the file's name
    QTest::newRow("a paragraph separator")
        << QStringLiteral("// R1\nexpr = x * 2 // one\u2029two\n")
        << " holds 1 character that starts a new line in the editor (U+2029), on line 2; a saved script "
           "holds a line end in its place.";
    QTest::newRow("U+2029, U+FDD0 and U+FDD1")
        << QStringLiteral("// a\ufdd1b\nexpr = x\u2029// c\ufdd0d\ufdd1e\n")
        << " holds 4 characters that start a new line in the editor (U+2029, U+FDD0, U+FDD1), the first on "
           "line 1; a saved script holds a line end in place of each.";
}

// A kept script with characters that are no line end in the file but start a
// new line in the editor: the log says so as the file is read, before any save
// can write them as line ends. Untouched, the file keeps them; edited, it
// holds the line ends the editor showed. Before, they became line feeds
// without a word.
void ScriptEditorTest::newLineCharactersAreSaid()
{
    QFETCH(QString, text);
    QFETCH(QString, note);
    Quarvel &w = window();
    const QString kept = dir.filePath(QStringLiteral("_latestMathEditor.ms"));
    writeBytes(kept, text.toUtf8());
    w.MathCalculatorLoad(kept);   // as at start
    QCOMPARE(logLines(), QStringList{"_latestMathEditor.ms" + note});
    w.MathCalculatorSave(kept);   // as at exit, untouched
    QCOMPARE(fileBytes(kept), text.toUtf8());

    w.ui.calculatorEditor->appendPlainText(QStringLiteral("expr = edited"));
    w.MathCalculatorSave(kept);
    QString lineEnds = text;
    for (const QChar c : {QChar(0x2029), QChar(0xFDD0), QChar(0xFDD1)})
        lineEnds.replace(c, QLatin1Char('\n'));
    QCOMPARE(QString::fromUtf8(fileBytes(kept)), lineEnds + "\nexpr = edited");
}

// A script loaded with the Load button says its encoding too, and loading
// another file lifts the kept script's protection.
void ScriptEditorTest::loadedScriptSaysItsEncoding()
{
    Quarvel &w = window();
    const QString path = dir.filePath(QStringLiteral("other.ms"));
    writeBytes(path, ::fixture("latin1.ms"));
    ModalTools::answeringFileDialog(path, [&w] { w.MathCalculatorLoad(); });
    QVERIFY(w.ui.calculatorEditor->toPlainText().startsWith(QStringLiteral("// Gr\u00f6\u00dfe")));
    QCOMPARE(logLines(), QStringList{"other.ms is not UTF-8: read as Windows-1252 (Latin-1). "
                                     "Saving writes it as UTF-8."});

    // A file cut at a NUL that is not the kept script: saving elsewhere works.
    clearLog();
    writeBytes(path, ::fixture("nul.ms"));
    ModalTools::answeringFileDialog(path, [&w] { w.MathCalculatorLoad(); });
    QCOMPARE(logLines().size(), 2);   // the NUL, and that the file is not saved over
    const QString copy = dir.filePath(QStringLiteral("copy.ms"));
    w.MathCalculatorSave(copy);
    QCOMPARE(fileBytes(copy), QByteArray("expr = x * 3\niterate 2"));
}

// A user's own script damaged by one byte, loaded and saved: the Save button
// refuses to write over it and says why (before, it was saved back as UTF-8
// of its Windows-1252 reading, every "kΩ" now "kÎ©"); under another name the
// editor's text is written, its own characters intact.
void ScriptEditorTest::damagedScriptIsNotSavedOver()
{
    Quarvel &w = window();
    const QString mine = dir.filePath(QStringLiteral("mine.ms"));
    const QByteArray bytes = ::fixture("utf8-stray-byte.ms");
    writeBytes(mine, bytes);
    ModalTools::answeringFileDialog(mine, [&w] { w.MathCalculatorLoad(); });
    const QString text = w.ui.calculatorEditor->toPlainText();
    QVERIFY2(text.startsWith(QStringLiteral("// R = 4.7 k\u03a9, T = 25 \u00b0C \u2013")), qPrintable(text));
    QCOMPARE(logLines().last(), QStringLiteral("mine.ms is not saved over, so it keeps what could not be "
                                               "read; the Save button writes the editor's text under "
                                               "another name."));

    // The file dialog chooses the file, asks before replacing it (yes), and
    // the save is refused in a box.
    QString title, said;
    const int answered = ModalTools::answeringModals(
        {[&](QWidget *modal) {
             auto *dialog = qobject_cast<QFileDialog *>(modal);
             QVERIFY(dialog);
             dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(mine);
             static_cast<QDialog *>(dialog)->accept();
         },
         [&](QWidget *modal) {
             auto *question = qobject_cast<QMessageBox *>(modal);
             QVERIFY(question);
             question->button(QMessageBox::Yes)->click();
         },
         [&](QWidget *modal) {
             auto *box = qobject_cast<QMessageBox *>(modal);
             QVERIFY(box);
             title = box->windowTitle();
             said = box->text();
             box->done(QMessageBox::Ok);
         }},
        [&w] { w.MathCalculatorSave(); });
    QCOMPARE(answered, 3);
    QCOMPARE(title, QStringLiteral("SAVE REFUSED"));
    QCOMPARE(said, "The script is not saved: " + QDir::toNativeSeparators(mine)
                                + " was read with loss (see the log), so saving the editor's text over "
                                  "it would lose what could not be read; it is left as it was.");
    QCOMPARE(fileBytes(mine), bytes);

    const QString copy = dir.filePath(QStringLiteral("mine-copy.ms"));
    const QList<ModalTools::Box> boxes = ModalTools::closingBoxes([&] {
        ModalTools::answeringFileDialog(copy, [&w] { w.MathCalculatorSave(); });
    });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(fileBytes(copy), text.toUtf8());
}

// A kept script that cannot be read at start is never written over by the
// exit save: before, the text typed since start replaced it (a loop of links
// became a plain file).
void ScriptEditorTest::unreadKeptScriptIsNotWrittenOver_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("loop of links") << true;
    QTest::newRow("no permission") << false;
}

void ScriptEditorTest::unreadKeptScriptIsNotWrittenOver()
{
    QFETCH(bool, loop);
    Quarvel &w = window();
    const QString kept = dir.filePath(QStringLiteral("unread-%1.ms").arg(loop ? "loop" : "locked"));
    const QByteArray old = "// the user's script\nexpr = x * 7\n";
    if (loop) {
        QVERIFY(QFile::link(kept, kept));
    } else {
        if (::geteuid() == 0)
            QSKIP("a file without permissions is read all the same with the rights this test runs with");
        writeBytes(kept, old);
        QVERIFY(QFile::setPermissions(kept, QFile::Permissions()));
    }
    w.ui.calculatorEditor->setPlainText(QString());
    w.MathCalculatorLoad(kept);   // as at start
    QCOMPARE(w.ui.calculatorEditor->toPlainText(), QString());
    QString why;
    QVERIFY(!ScriptFile::read(kept, nullptr, &why));
    QCOMPARE(logLines(), (QStringList{"Script not loaded: " + why,
                                      "The kept script is not written over at exit, since it could not "
                                      "be read."}));
    QVERIFY2(!why.contains(QLatin1String("Unknown error")), qPrintable(why));

    clearLog();
    w.ui.calculatorEditor->setPlainText(QStringLiteral("expr = typed since start"));
    w.MathCalculatorSave(kept);   // as at exit
    QCOMPARE(logLines(), QStringList{"Script not saved: " + QDir::toNativeSeparators(kept)
                                     + " could not be read when the program started ("
                                     + why.mid(why.indexOf(QLatin1String(": ")) + 2)
                                     + "), so it is not written over."});
    if (loop) {
        QVERIFY(QFileInfo(kept).isSymLink());
        QCOMPARE(QFileInfo(kept).symLinkTarget(), kept);
    } else {
        QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(fileBytes(kept), old);
    }
}

// Closing the window when the script cannot be kept (here a full disk) asks
// the user, who may keep the window, save the script elsewhere or close
// without it; before, the window closed and the reason went to the error
// output only. The script is the one this window's start read from the real
// kept script, which the full disk keeps as it was.
void ScriptEditorTest::closeAsksWhenTheScriptCannotBeKept_data()
{
    QTest::addColumn<QString>("answer");   // the question's button, "" for no question
    QTest::addColumn<bool>("closed");
    QTest::newRow("keep the window open") << "Keep the window open" << false;
    QTest::newRow("save it elsewhere") << "Save as..." << true;
    QTest::newRow("close without saving") << "Close without saving" << true;
    QTest::newRow("unchanged script: nothing to ask") << QString() << true;
}

void ScriptEditorTest::closeAsksWhenTheScriptCannotBeKept()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    const QString kept = Paths::writableSysFile(QStringLiteral("script/_latestMathEditor.ms"));
    const QByteArray keptBefore = fileBytes(kept);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere-%1.ms").arg(QTest::currentDataTag()));
    QString script = QStringLiteral("// typed since start: 4.7 k\u03a9\n");
    for (int i = 0; i < 12; ++i)
        script += QStringLiteral("def f%1 (x * %1 + 1)\n").arg(i);

    Quarvel w;
    w.show();
    if (!answer.isEmpty())
        w.ui.calculatorEditor->setPlainText(script);
    std::optional<FileSizeLimit> full;
    full.emplace(64);
    QString title, text;
    const QList<std::function<void(QWidget *)>> answers =
        closeQuestionAnswers(answer, elsewhere, &title, &text, [&] { full.reset(); /* room again for the copy */ });
    bool wasClosed = false;
    const int asked = ModalTools::answeringModals(answers, [&] { wasClosed = w.close(); });
    full.reset();
    const QString editorText = w.ui.calculatorEditor->toPlainText();
    w.ui.calculatorEditor->clear();   // the window's end saves nothing then

    QCOMPARE(wasClosed, closed);
    QCOMPARE(w.isVisible(), !closed);
    QCOMPARE(fileBytes(kept), keptBefore);
    if (answer.isEmpty()) {
        QCOMPARE(asked, 0);
        return;
    }
    QCOMPARE(editorText, script);
    QCOMPARE(asked, answer == QLatin1String("Save as...") ? 2 : 1);
    QCOMPARE(title, QStringLiteral("SCRIPT NOT SAVED"));
    // The system's reason for the failed write, not "Unknown error".
    QVERIFY2(text.contains(QDir::toNativeSeparators(kept) + ": " + QString::fromLocal8Bit(std::strerror(EFBIG))), qPrintable(text));
    if (answer == QLatin1String("Save as..."))
        QCOMPARE(fileBytes(elsewhere), script.toUtf8());
    else
        QVERIFY(!QFile::exists(elsewhere));
}

// A SIGTERM or SIGHUP (a log-out, `kill`) that comes while the close asks
// what to do with a script it cannot keep leaves the answer to the user.
// Before, the signal's close found the window closing already and ended the
// event loops, the question's among them: the window closed without the
// script, as if "Close without saving" had been answered. The signal is
// wired as the program wires it.
void ScriptEditorTest::signalWaitsForTheCloseQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("keep the window open") << "Keep the window open" << false;
    QTest::newRow("close without saving") << "Close without saving" << true;
}

void ScriptEditorTest::signalWaitsForTheCloseQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    const QString script = QStringLiteral("expr = x * 3 // typed since start\n");
    Quarvel w;
    w.show();
    CloseOnSignal onSignal(&w, [&w] { return w.closeIsAsking(); });
    w.ui.calculatorEditor->setPlainText(script);
    std::optional<FileSizeLimit> full;
    full.emplace(16);
    QString title;
    bool answered = false;
    const QList<std::function<void(QWidget *)>> answers{[&](QWidget *modal) {
        title = modal->windowTitle();
        QVERIFY(::raise(SIGTERM) == 0);
        // The user answers later, from the event loop that reads the signal.
        QTimer::singleShot(100, modal, [&answered, answer, modal] {
            for (QAbstractButton *button : static_cast<QMessageBox *>(modal)->buttons())
                if (button->text() == answer) {
                    answered = true;
                    button->click();
                }
        });
    }};
    bool wasClosed = false;
    const int asked = ModalTools::answeringModals(answers, [&] { wasClosed = w.close(); });
    full.reset();
    const QString editorText = w.ui.calculatorEditor->toPlainText();
    w.ui.calculatorEditor->clear();   // the window's end saves nothing then

    QCOMPARE(asked, 1);
    QCOMPARE(title, QStringLiteral("SCRIPT NOT SAVED"));
    QVERIFY2(answered, "the question was gone before the user answered it");
    QCOMPARE(wasClosed, closed);
    QCOMPARE(editorText, script);
}

// A name typed without an ending is saved with ".ms", so that Load (which
// lists "*.ms" files) finds it again; before, "mytest" was written as it was.
// The dialog asked about the name as typed: a file of the name with the
// ending is asked about before it is replaced, and "No" goes back to the
// dialog.
void ScriptEditorTest::saveAddsTheEnding_data()
{
    QTest::addColumn<QStringList>("existing");   // files there before
    QTest::addColumn<QStringList>("steps");      // "type NAME", "cancel", "Yes", "No"
    QTest::addColumn<QString>("written");        // "" when nothing is written
    QTest::addColumn<QStringList>("asked");      // the questions, in order
    const QString replace = QStringLiteral("%1 already exists.\nDo you want to replace it?");
    QTest::newRow("no ending") << QStringList{} << QStringList{"type mytest"} << "mytest.ms"
                               << QStringList{};
    QTest::newRow("a dot and no ending") << QStringList{} << QStringList{"type mytest."} << "mytest.ms"
                                         << QStringList{};
    QTest::newRow("another ending kept") << QStringList{} << QStringList{"type my.script"}
                                         << "my.script" << QStringList{};
    QTest::newRow("with the ending, replaced")
        << QStringList{"mytest.ms"} << QStringList{"type mytest", "Yes"} << "mytest.ms"
        << QStringList{replace.arg("mytest.ms")};
    QTest::newRow("with the ending, not replaced")
        << QStringList{"mytest.ms"} << QStringList{"type mytest", "No", "cancel"} << ""
        << QStringList{replace.arg("mytest.ms")};
    QTest::newRow("not replaced, another name")
        << QStringList{"mytest.ms"} << QStringList{"type mytest", "No", "type other"} << "other.ms"
        << QStringList{replace.arg("mytest.ms")};
    // The dialog asks about "mytest"; that file is left alone.
    QTest::newRow("without the ending, there")
        << QStringList{"mytest"} << QStringList{"type mytest", "Yes"} << "mytest.ms"
        << QStringList{replace.arg("mytest")};
}

void ScriptEditorTest::saveAddsTheEnding()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, steps);
    QFETCH(QString, written);
    QFETCH(QStringList, asked);
    Quarvel &w = window();
    const QDir folder(dir.filePath(QStringLiteral("ending-%1").arg(QTest::currentDataTag())));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QByteArray old = "// there before\n";
    for (const QString &name : existing)
        writeBytes(folder.filePath(name), old);
    const QString script = QStringLiteral("expr = x * 2\niterate 5\n");
    w.ui.calculatorEditor->setPlainText(script);

    QStringList questions;
    QList<std::function<void(QWidget *)>> answers;
    for (const QString &step : steps)
        answers << [&, step](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                questions << box->text();
                box->button(step == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)->click();
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            if (step == QLatin1String("cancel")) {
                dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(folder.filePath(step.mid(5)));
            static_cast<QDialog *>(dialog)->accept();
        };
    const int used = ModalTools::answeringModals(answers, [&w] { w.MathCalculatorSave(); });
    QCOMPARE(used, steps.size());
    QCOMPARE(questions, asked);

    QStringList expected = existing;
    if (!written.isEmpty() && !expected.contains(written))
        expected << written;
    expected.sort();
    QCOMPARE(folder.entryList(QDir::Files), expected);
    for (const QString &name : existing)
        if (name != written)
            QCOMPARE(fileBytes(folder.filePath(name)), old);
    if (!written.isEmpty()) {
        QCOMPARE(fileBytes(folder.filePath(written)), script.toUtf8());
        // Load's filter lists it when it has the ending.
        if (written.endsWith(QLatin1String(".ms")))
            QVERIFY(folder.entryList(QStringList{"*.ms"}, QDir::Files).contains(written));
    }
}

// Two copies of the program started from one folder keep their script in one
// file. B is edited and closed: the file holds B's text. A closes after it:
// unchanged, it leaves the file alone (before, it wrote its old text back and
// B's work was gone); edited, it asks as when the script cannot be kept, and
// B's text stays unless the user saves A's elsewhere.
void ScriptEditorTest::twoCopiesOfOneKeptScript_data()
{
    QTest::addColumn<QString>("aText");    // "" : A unchanged
    QTest::addColumn<QString>("answer");   // the question's button; "" for none; "end" for no close
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("pastTheBound");   // B's text runs past the start's bound
    QTest::newRow("A unchanged: nothing asked, nothing written") << "" << "" << true << false;
    // A reads no further at its end than at its start, so B's text shows it
    // the same head: the file's size tells the change. (B saved it there
    // with the Save button: the exit keeps no text that large.)
    QTest::newRow("B's text runs past the bound, A unchanged") << "" << "" << true << true;
    QTest::newRow("A edited: keep the window open") << "expr = A's work" << "Keep the window open" << false << false;
    QTest::newRow("A edited: save it elsewhere") << "expr = A's work" << "Save as..." << true << false;
    QTest::newRow("A edited: close without saving") << "expr = A's work" << "Close without saving" << true << false;
    QTest::newRow("A edited to B's text: nothing asked") << "expr = B's work" << "" << true << false;
    // The window ends without a close (the end of the session): said in the log.
    QTest::newRow("A edited, ends without a close") << "expr = A's work" << "end" << false << false;
}

void ScriptEditorTest::twoCopiesOfOneKeptScript()
{
    QFETCH(QString, aText);
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QFETCH(bool, pastTheBound);
    const QString kept = dir.filePath(QStringLiteral("two-copies-%1.ms").arg(QTest::currentDataTag()));
    const QString elsewhere = dir.filePath(QStringLiteral("two-copies-elsewhere.ms"));
    QFile::remove(elsewhere);
    QByteArray start = "expr = the script both copies start with\n";
    QByteArray bWork = "expr = B's work";
    if (pastTheBound) {
        // Its head up to the bound ends where A's whole text ends.
        start.chop(1);
        bWork = start + "\n// " + QByteArray(int(scriptFileLimit), 'b');
    }
    writeBytes(kept, start);

    Quarvel a, b;
    a.MathCalculatorLoad(kept);   // as at start, both on one kept script
    b.MathCalculatorLoad(kept);
    QCOMPARE(a.ui.calculatorEditor->toPlainText(), QString::fromUtf8(start));
    b.ui.calculatorEditor->setPlainText(QString::fromUtf8(bWork));
    if (pastTheBound) {
        writeBytes(kept, bWork);             // as its Save button writes it
        b.ui.calculatorEditor->clear();      // its end saves nothing then
    } else {
        QVERIFY(b.close());
    }
    QCOMPARE(fileBytes(kept), bWork);

    if (!aText.isEmpty())
        a.ui.calculatorEditor->setPlainText(aText);
    a.ui.outputLog->clear();
    a.show();
    QString title, text;
    const QList<std::function<void(QWidget *)>> answers = closeQuestionAnswers(answer, elsewhere, &title, &text);
    bool wasClosed = false;
    int asked = 0;
    if (answer == QLatin1String("end"))
        a.MathCalculatorSave(kept);   // as the window's end does
    else
        asked = ModalTools::answeringModals(answers, [&] { wasClosed = a.close(); });
    const QString aLog = a.ui.outputLog->toPlainText();
    a.ui.calculatorEditor->clear();   // the windows' ends save nothing then
    b.ui.calculatorEditor->clear();

    QCOMPARE(wasClosed, closed);
    QCOMPARE(fileBytes(kept), bWork);
    const QString why = QDir::toNativeSeparators(kept)
                        + " has changed since this window read it (another running copy of the "
                          "program may have saved its script there), so it is not written over.";
    if (answer == QLatin1String("end")) {
        QCOMPARE(aLog, "Script not saved: " + why);
        return;
    }
    QCOMPARE(aLog, QString());
    if (answer.isEmpty()) {
        QCOMPARE(asked, 0);
        return;
    }
    QCOMPARE(asked, answer == QLatin1String("Save as...") ? 2 : 1);
    QCOMPARE(title, QStringLiteral("SCRIPT NOT SAVED"));
    QVERIFY2(text.contains(why), qPrintable(text));
    if (answer == QLatin1String("Save as..."))
        QCOMPARE(fileBytes(elsewhere), aText.toUtf8());
    else
        QVERIFY(!QFile::exists(elsewhere));
}

// The size of path and its first bytes, without reading a sparse file whole.
static QPair<qint64, QByteArray> sizeAndHead(const QString &path, qint64 head)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {file.size(), file.read(head)};
}

// A kept script of 1 GiB (3 MiB of script lines, then a sparse end): the start
// reads its first 1 MiB, shows the whole lines of it and says what was left
// out; the exit leaves the file whole. Before, the start read it all (a
// 100 MB script took 27 s and 1.26 GB) and the exit kept it again. Loading
// another script leaves the kept script protected for the whole session: the
// exit does not replace it (before, the loaded script did, and the 1 GiB was
// gone).
void ScriptEditorTest::keptScriptOverTheBound()
{
    Quarvel &w = window();
    const QString kept = dir.filePath(QStringLiteral("over-the-bound/_latestMathEditor.ms"));
    QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
    // 32-byte lines: the first 32768 of them fill 1 MiB, the last line end
    // ending it, so the text is those lines without that line end.
    QByteArray lines;
    for (int i = 0; i < 3 * 32768; ++i)
        lines += QByteArray("def a").append(QByteArray::number(i).rightJustified(10, '0')).append(" 1 // 1234567890\n");
    QCOMPARE(lines.size(), 3 * 1024 * 1024);
    const qint64 size = qint64(1) << 30;
    {
        QFile file(kept);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(lines), qint64(lines.size()));
        QVERIFY(file.resize(size));
    }
    const auto before = sizeAndHead(kept, lines.size());

    const qint64 readBefore = bytesRead();
    const qint64 workBefore = processorMs();
    w.MathCalculatorLoad(kept);   // as at start
    const qint64 took = processorMs() - workBefore;
    const qint64 read = bytesRead() - readBefore;
    const QString shown = QString::fromLatin1(lines.left(1024 * 1024 - 1));
    QCOMPARE(w.ui.calculatorEditor->toPlainText(), shown);
    QCOMPARE(logLines(), (QStringList{
        "_latestMathEditor.ms: the start reads at most 1048576 bytes of the kept script; the last "
        "1072693249 of its 1073741824 bytes were not read.",
        "The kept script is not saved at exit, so its file keeps what could not be read; the Save "
        "button writes the editor's text where you choose."}));
    // The head read, not the gigabyte; laid out in a second or so of
    // processor time.
    QVERIFY2(readBefore >= 0 && read <= 4 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    QVERIFY2(took < timeBudgetMs(10000), qPrintable(QStringLiteral("%1 ms of processor time").arg(took)));

    clearLog();
    w.ui.calculatorEditor->appendPlainText(QStringLiteral("expr = typed since start"));
    w.MathCalculatorSave(kept);   // as at exit
    QCOMPARE(sizeAndHead(kept, lines.size()), before);
    QCOMPARE(logLines(), QStringList{"Script not saved: " + QDir::toNativeSeparators(kept)
                                     + " was read with loss (see the log), so saving the editor's "
                                       "text over it would lose what could not be read; it is "
                                       "left as it was."});

    // Another script loaded: the exit still leaves the kept script alone.
    const QString other = dir.filePath(QStringLiteral("over-the-bound/other.ms"));
    writeBytes(other, "expr = x * 3\n");
    ModalTools::answeringFileDialog(other, [&w] { w.MathCalculatorLoad(); });
    QCOMPARE(w.ui.calculatorEditor->toPlainText(), QStringLiteral("expr = x * 3\n"));
    clearLog();
    w.MathCalculatorSave(kept);
    QCOMPARE(sizeAndHead(kept, lines.size()), before);
    QCOMPARE(logLines(), QStringList{"Script not saved: " + QDir::toNativeSeparators(kept)
                                     + " was read with loss (see the log), so saving the editor's "
                                       "text over it would lose what could not be read; it is "
                                       "left as it was."});
    w.ui.calculatorEditor->clear();
}

// 1 MiB of random bytes (fixed seed) as a script: the count of characters
// that could not be read is that of the text shown, which ends at the first
// NUL; before, it counted the whole file (433885 for the tester's bytes, a
// NUL on line 3). The shown text's own U+FFFD characters are the check: the
// bytes hold no U+FFFD of their own before the NUL.
void ScriptEditorTest::unreadableCountIsOfTheTextShown()
{
    Quarvel &w = window();
    std::mt19937 random(53);
    QByteArray bytes(1 << 20, '\0');
    for (char &c : bytes)
        c = char(random() & 0xFF);
    const int nul = bytes.indexOf('\0');
    QVERIFY(nul > 0 && !bytes.left(nul).contains("\xEF\xBF\xBD"));
    const QString path = dir.filePath(QStringLiteral("random.ms"));
    writeBytes(path, bytes);
    ModalTools::answeringFileDialog(path, [&w] { w.MathCalculatorLoad(); });
    const QString text = w.ui.calculatorEditor->toPlainText();
    const int shownBad = text.count(QChar(0xFFFD));
    const int nulLine = bytes.left(nul).count('\n') + bytes.left(nul).count('\r')
                        - bytes.left(nul).count("\r\n") + 1;
    QVERIFY(shownBad > 0);
    const QStringList lines = logLines();
    QVERIFY2(lines.contains(QStringLiteral("random.ms: %1 characters could not be read and show as \uFFFD.")
                                .arg(shownBad)),
             qPrintable(lines.join('\n')));
    QVERIFY2(lines.contains(QStringLiteral("random.ms: the text ends at a NUL character on line %1; the "
                                           "rest of the file is not read.").arg(nulLine)),
             qPrintable(lines.join('\n')));
    w.ui.calculatorEditor->setPlainText(QString());
}

void ScriptEditorTest::loadHasABound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("loads");
    QTest::newRow("1 MiB, the most it loads") << qint64(1) * 1024 * 1024 << true;
    QTest::newRow("one byte more") << qint64(1) * 1024 * 1024 + 1 << false;
    QTest::newRow("1 GiB") << (qint64(1) << 30) << false;
}

// The Load button takes a script of up to 1 MiB whole, and refuses a larger
// one with a word, read no further than the bound, leaving the editor as it
// was.
void ScriptEditorTest::loadHasABound()
{
    QFETCH(qint64, size);
    QFETCH(bool, loads);
    Quarvel &w = window();
    const QString path = dir.filePath(QStringLiteral("big.ms"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Lines of a kilobyte: 100,000 short lines take the sanitizers'
        // allocation stacks minutes to lay out and colour.
        const QByteArray line = "x = x + 1 //" + QByteArray(" 0123456789").repeated(92) + '\n';
        QByteArray lines;
        while (lines.size() < 64 * 1024)
            lines += line;
        if (size <= 16 * 1024 * 1024) {   // written out
            for (qint64 left = size; left > 0; left -= lines.size())
                QVERIFY(file.write(lines.constData(), qMin<qint64>(left, lines.size())) > 0);
        } else {
            QVERIFY(file.write(lines) > 0);
            QVERIFY(file.resize(size));   // the rest sparse
        }
    }
    w.ui.calculatorEditor->setPlainText(QStringLiteral("keep me"));
    const qint64 readBefore = bytesRead();
    const qint64 workBefore = processorMs();
    const QList<ModalTools::Box> boxes =
        ModalTools::closingBoxes([&] { ModalTools::answeringFileDialog(path, [&w] { w.MathCalculatorLoad(); }); });
    const qint64 took = processorMs() - workBefore;
    const qint64 read = bytesRead() - readBefore;
    const QString text = w.ui.calculatorEditor->toPlainText();
    w.ui.calculatorEditor->setPlainText(QString());
    QFile::remove(path);
    if (loads) {
        QVERIFY(boxes.isEmpty());
        QCOMPARE(text.size(), int(size));
        return;
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("READ ERROR"));
    QCOMPARE(boxes.first().text,
             QStringLiteral("Cannot load the script %1: it holds %2 bytes, more than the 1,048,576 the editor loads. "
                            "Nothing was loaded.").arg(QDir::toNativeSeparators(path), QLocale().toString(size)));
    QCOMPARE(text, QStringLiteral("keep me"));
    // Refused at once, read no further than the bound (1 GiB was read whole).
    QVERIFY2(readBefore >= 0 && read < 2 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes read").arg(read)));
    QVERIFY2(took < timeBudgetMs(3000), qPrintable(QStringLiteral("%1 ms of processor time").arg(took)));
}

// The text the editor holds, two ways: set and read back, and worked out from
// the text set. A no-break space and a line separator stay as they are (the
// plain text makes them a blank and a line end); what starts a new line in
// the document is a line end in both.
void ScriptEditorTest::heldTextKeepsEveryCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("held");
    QTest::newRow("no-break space") << QStringLiteral("R\u00a0=\u00a04.7k") << QStringLiteral("R\u00a0=\u00a04.7k");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a\u2028b");
    QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << QStringLiteral("a\nb");
    QTest::newRow("CR LF, CR, LF") << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral("a\nb\nc\nd");
    QTest::newRow("frame marks") << QStringLiteral("a\ufdd0b\ufdd1c") << QStringLiteral("a\nb\nc");
    QTest::newRow("line ends at the ends") << QStringLiteral("\n\nx\n") << QStringLiteral("\n\nx\n");
}

void ScriptEditorTest::heldTextKeepsEveryCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, held);
    CodeEditor editor;
    editor.setPlainText(text);
    QCOMPARE(editor.heldText(), held);
    QCOMPARE(CodeEditor::asHeld(text), held);
}

void ScriptEditorTest::saveHasTheLoadBound_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("saved");
    QTest::newRow("1 MiB, the most Load takes") << int(scriptFileLimit) << true;
    QTest::newRow("one byte more") << int(scriptFileLimit) + 1 << false;
}

// The Save button writes no script that Load would refuse: one byte past the
// bound is refused with a word before a file is chosen. Before, it wrote
// 1,048,577 bytes that Load then refused. Up to the bound, Load takes back
// what Save wrote.
void ScriptEditorTest::saveHasTheLoadBound()
{
    QFETCH(int, size);
    QFETCH(bool, saved);
    Quarvel &w = window();
    // Lines of a kilobyte, with characters of two bytes (µ): the bound is in bytes.
    const QString line = QStringLiteral("//") + QStringLiteral(" 4.7 \u00b5F").repeated(130) + QLatin1Char('\n');
    QString script;
    while (script.toUtf8().size() + line.toUtf8().size() < size)
        script += line;
    script += QString(size - script.toUtf8().size(), QLatin1Char('x'));
    QCOMPARE(script.toUtf8().size(), size);
    w.ui.calculatorEditor->setPlainText(script);
    const QString path = dir.filePath(QStringLiteral("bound.ms"));
    QFile::remove(path);

    QList<ModalTools::Box> boxes;
    const ModalTools::FileDialogSeen dialog = ModalTools::answeringFileDialog(
        path, [&] { boxes = ModalTools::closingBoxes([&w] { w.MathCalculatorSave(); }); });
    if (saved) {
        QVERIFY(boxes.isEmpty());
        QVERIFY(fileBytes(path) == script.toUtf8());
        w.ui.calculatorEditor->setPlainText(QString());
        boxes = ModalTools::closingBoxes(
            [&] { ModalTools::answeringFileDialog(path, [&w] { w.MathCalculatorLoad(); }); });
        QVERIFY(boxes.isEmpty());
        QVERIFY(w.ui.calculatorEditor->toPlainText() == script);
    } else {
        QVERIFY(!dialog.shown);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("SAVE REFUSED"));
        QCOMPARE(boxes.first().text, QStringLiteral("The script is not saved: it holds 1,048,577 bytes, more than "
                                                    "the 1,048,576 the editor loads, so it could not be loaded "
                                                    "again."));
        QVERIFY(!QFile::exists(path));
    }
    w.ui.calculatorEditor->setPlainText(QString());
}

// Whether the allocator gives a block of the size a mapping of its own, which
// goes back to the system when the block is freed, as glibc does by default
// from 32 MiB on: a plot's arrays of 64 MiB go back when it closes.
static void *volatile bigBlock;   // (kept from the compiler, which may drop a block nobody reads)
static bool blockMappedOnItsOwn(std::size_t size)
{
    const std::size_t before = mallinfo2().hblkhd;
    bigBlock = std::malloc(size);
    const bool mapped = bigBlock && mallinfo2().hblkhd >= before + size;
    std::free(bigBlock);
    bigBlock = nullptr;
    return mapped;
}

// Whether the allocator still sets its bounds from what the program frees, as
// glibc does until a program sets one itself, and then never again. Blocks of
// 31 MiB are taken until the heap has no free room for one: when the heap
// grows for one, the bound is above that size already; when one gets a
// mapping of its own, that mapping freed raises the bound, and the next block
// grows the heap instead.
static bool boundsFollowFreedBlocks()
{
    constexpr std::size_t size = std::size_t(31) << 20;
    std::vector<void *> taken;
    bool following = false;
    for (int i = 0; i < 64; ++i) {
        const struct mallinfo2 before = mallinfo2();
        void *block = std::malloc(size);
        const struct mallinfo2 after = mallinfo2();
        if (!block)
            break;
        if (after.hblkhd >= before.hblkhd + size) {
            std::free(block);
            const std::size_t mapped = mallinfo2().hblkhd;
            bigBlock = std::malloc(size);
            following = bigBlock && mallinfo2().hblkhd < mapped + size;
            std::free(bigBlock);
            bigBlock = nullptr;
            break;
        }
        taken.push_back(block);
        if (after.arena > before.arena) {
            following = true;
            break;
        }
    }
    for (void *block : taken)
        std::free(block);
    return following;
}

void ScriptEditorTest::longLineMemoryGoesWithTheLine_data()
{
    QTest::addColumn<QString>("removal");
    QTest::newRow("Undo") << "undo";
    QTest::newRow("the line selected, then Delete") << "select";
    QTest::newRow("all selected, then Delete") << "all";
}

// A line of 1,048,576 characters pasted into the script in the real window,
// then taken away, whatever took it away: the allocator keeps its own bounds
// all along, as the allocator itself reports them. Before, the long line set
// them: while it was held, a 64 MiB block stayed in the heap (a closed plot of
// 10^7 points kept some 400 MB); and after it went, glibc no longer adjusted
// them for the rest of the session (a plot of 10^6 points took 17,397 fresh
// pages instead of 7,224).
void ScriptEditorTest::longLineMemoryGoesWithTheLine()
{
#ifdef QUARVEL_ADDRESS_SANITIZER
    QSKIP("the address sanitizer's allocator has no such bounds");
#endif
    QFETCH(QString, removal);
    constexpr std::size_t plotArrays = std::size_t(64) << 20;
    Quarvel &w = window();
    CodeEditor *editor = w.ui.calculatorEditor;
    const QString script = QStringLiteral("// a script\nexpr = x * 2\n");
    editor->setPlainText(script);
    w.ui.calculatorExpertGB->setChecked(true);
    w.show();
    bringToFront(editor);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    editor->setFocus();
    QVERIFY(blockMappedOnItsOwn(plotArrays));

    QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('x')));
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    (void)editor->grab();
    const int held = editor->document()->lastBlock().length();
    const bool mappedWhileHeld = blockMappedOnItsOwn(plotArrays);
    const bool followingWhileHeld = boundsFollowFreedBlocks();

    if (removal == QLatin1String("undo")) {
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    } else if (removal == QLatin1String("select")) {
        // (Shift+Home selects the screen line the cursor is on.)
        QTextCursor line = editor->textCursor();
        line.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        editor->setTextCursor(line);
        QTest::keyClick(editor, Qt::Key_Delete);
    } else {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
    }
    (void)editor->grab();
    const QString left = editor->toPlainText();
    const bool mapped = blockMappedOnItsOwn(plotArrays);
    const bool following = boundsFollowFreedBlocks();
    QApplication::clipboard()->clear();
    editor->setPlainText(QString());
    w.ui.calculatorExpertGB->setChecked(false);
    w.hide();
    QCOMPARE(held, (1 << 20) + 1);
    QVERIFY(mappedWhileHeld);
    QVERIFY(followingWhileHeld);
    QCOMPARE(left, removal == QLatin1String("all") ? QString() : script);
    QVERIFY(mapped);
    QVERIFY(following);
}

void ScriptEditorTest::keysAtALongLineTakeNoFreshPages_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("970,000 characters") << 970000;
}

// Keys typed at the end of a long line loaded into the real window: the
// pages a key takes fresh from the system (a page fault each), counted by
// the system, which a busy machine does not change as it does a time. A line
// whose layout the allocator keeps for the next key (up to some 970,000
// characters) takes none. The first key may grow the heap once for the
// blocks a key takes (a few MiB); after it, every key is counted.
void ScriptEditorTest::keysAtALongLineTakeNoFreshPages()
{
#ifdef QUARVEL_ADDRESS_SANITIZER
    QSKIP("the address sanitizer's allocator keeps and maps memory its own way");
#endif
    QFETCH(int, length);
    Quarvel &w = window();
    QByteArray line = "expr = ";
    while (line.size() < length)
        line += "x+";
    line.truncate(length - 1);
    line += "x";
    const QString path = dir.filePath(QStringLiteral("longest-line.ms"));
    writeBytes(path, line);
    CodeEditor *editor = w.ui.calculatorEditor;
    editor->setPlainText(QString());
    w.ui.calculatorExpertGB->setChecked(true);
    w.show();
    bringToFront(editor);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.MathCalculatorLoad(path);
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    const auto pagesTaken = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return long(usage.ru_minflt);
    };
    constexpr int keys = 40;
    std::vector<long> pages;
    for (int k = 0; k < keys; ++k) {
        const long before = pagesTaken();
        QTest::keyClick(editor, Qt::Key_Y);
        (void)editor->grab();
        pages.push_back(pagesTaken() - before);
    }
    const int held = editor->document()->firstBlock().length();
    editor->setPlainText(QString());
    w.ui.calculatorExpertGB->setChecked(false);
    w.hide();
    QCOMPARE(held, length + keys + 1);
    QString counted;
    for (const long key : pages)
        counted += QString::number(key) + QLatin1Char(' ');
    QVERIFY2(pages.front() < 2048, qPrintable(counted));   // 8 MiB
    QVERIFY2(*std::max_element(pages.begin() + 1, pages.end()) < 256, qPrintable(counted));   // 1 MiB
}

QTEST_MAIN(ScriptEditorTest)
#include "tst_scripteditor.moc"
