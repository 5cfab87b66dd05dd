// The Encyclopedia, Library, Credits and About tabs as the form builds them, and
// the four Encyclopedia pages that the program shows from sys/help.

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QToolButton>
#include <QTreeWidget>

#include "formhost.h"
#include "windowfit.h"

using FormHost::find;
using FormHost::text;

class ReferencePagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encyclopediaTabs();
    void libraryTools_data();
    void libraryTools();
    void libraryLists();
    void creditsDocument();
    void aboutDocument();
    void encyclopediaPages_data();
    void encyclopediaPages();
    void pictureChecksNeedTheirLabel();
};

void ReferencePagesTest::initTestCase()
{
    FormHost::form();
}

void ReferencePagesTest::encyclopediaTabs()
{
    FIND_OR_FAIL(QTabWidget, tabs, "encyclopediaMainTab");
    const QStringList pages{"MKS", "siPrefixes", "physicalConstant", "Mechanical"};
    const QStringList titles{"MKS", "SI Prefixes", "Physical Constants", "Mechanical"};
    const QStringList browsers{"encyclopediaMKSTB", "siPrefixesTB", "physicalConstantsTB", "mechanicalTB"};
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 0);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(PageScrollArea::pageOf(tabs->widget(i))->objectName(), pages[i]);
        QCOMPARE(tabs->tabText(i), titles[i]);
        QVERIFY(tabs->tabIcon(i).isNull());
        auto *browser = find<QTextBrowser>(browsers[i]);
        QVERIFY2(browser, qPrintable(browsers[i]));
        QCOMPARE(browser->parentWidget(), tabs->widget(i));
        QCOMPARE(browser->lineWrapMode(), QTextEdit::NoWrap);
        // a click on a link in a reference page goes nowhere
        QVERIFY(!browser->openLinks());
        // until its page is loaded the browser shows nothing
        QVERIFY(browser->toPlainText().trimmed().isEmpty());
    }
}

void ReferencePagesTest::libraryTools_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tip");
    QTest::newRow("libraryExpandTB") << "libraryExpandTB" << "Expand all";
    QTest::newRow("libraryCollapseTB") << "libraryCollapseTB" << "Collapse all";
    QTest::newRow("libraryCheckTB") << "libraryCheckTB" << "Check the library link";
    QTest::newRow("pdfInfoTB") << "pdfInfoTB" << "Show PDF information of selected item";
    QTest::newRow("librarySearchTB") << "librarySearchTB" << "Start search";
}

void ReferencePagesTest::libraryTools()
{
    QFETCH(QString, name);
    QFETCH(QString, tip);
    FIND_OR_FAIL(QToolButton, button, name);
    QCOMPARE(button->toolTip(), tip);
    QCOMPARE(button->text(), QStringLiteral("..."));
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QCOMPARE(button->iconSize(), QSize(32, 32));
    QVERIFY(button->autoRaise());
    QVERIFY(!button->icon().pixmap(32, 32).isNull());
}

void ReferencePagesTest::libraryLists()
{
    FIND_OR_FAIL(QCheckBox, searchIn, "librarySearchInCB");
    QVERIFY(!searchIn->isChecked());
    QCOMPARE(searchIn->text(), QStringLiteral("Search in files"));
    FIND_OR_FAIL(QLineEdit, words, "libraryEditLE");
    QVERIFY(words->text().isEmpty());

    FIND_OR_FAIL(QSplitter, splitter, "splitter_13");
    FIND_OR_FAIL(QTreeWidget, tree, "libraryList");
    FIND_OR_FAIL(QListWidget, results, "librarySearch");
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(splitter->widget(0), static_cast<QWidget *>(tree));
    QCOMPARE(splitter->widget(1), static_cast<QWidget *>(results));
    QCOMPARE(tree->columnCount(), 1);
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("1"));
    QVERIFY(tree->header()->isHidden());
    QVERIFY(tree->alternatingRowColors());
    QVERIFY(tree->isAnimated());
    QCOMPARE(tree->topLevelItemCount(), 0);
    QVERIFY(results->alternatingRowColors());
    QCOMPARE(results->count(), 0);
    for (QWidget *w : {static_cast<QWidget *>(splitter), static_cast<QWidget *>(tree), static_cast<QWidget *>(results)}) {
        QCOMPARE(w->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(w->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }
    // the tree icons of the documents are embedded
    for (const char *icon : {"pdf", "img", "txt"})
        QVERIFY2(!QPixmap(QStringLiteral(":/Quarvel/images/%1.png").arg(QLatin1String(icon))).isNull(), icon);
}

void ReferencePagesTest::creditsDocument()
{
    FIND_OR_FAIL(QTextEdit, credits, "credits");
    QuarvelFixture::painted(credits); // its text is put in when it first appears
    // The text wraps in the pane's width: no line runs off behind a scroll bar.
    QCOMPARE(credits->lineWrapMode(), QTextEdit::WidgetWidth);
    QVERIFY(!credits->isReadOnly());
    // One table: the names in the first column, what is owed to whom in the
    // second, so every description starts at the same place.
    const QList<QTextFrame *> frames = credits->document()->rootFrame()->childFrames();
    QCOMPARE(frames.size(), 1);
    auto *table = qobject_cast<QTextTable *>(frames.first());
    QVERIFY(table);
    QCOMPARE(table->columns(), 2);
    QCOMPARE(table->rows(), 4);
    const QStringList names{"- Multi-layer coil", "- Single-layer coil", "- Resistor calculator", "- Helix antenna"};
    for (int row = 0; row < 4; ++row) {
        const QTextTableCell name = table->cellAt(row, 0), what = table->cellAt(row, 1);
        QCOMPARE(credits->document()->toPlainText().mid(name.firstPosition(), name.lastPosition() - name.firstPosition()),
                 names[row]);
        QVERIFY(what.lastPosition() - what.firstPosition() > 20);
    }
}

void ReferencePagesTest::aboutDocument()
{
    FIND_OR_FAIL(QTextBrowser, about, "license");
    QuarvelFixture::painted(about); // its text is put in when it first appears
    QCOMPARE(about->lineWrapMode(), QTextEdit::NoWrap);
    QVERIFY(about->openExternalLinks());
    const QString shown = about->toPlainText();
    QVERIFY(shown.contains(QStringLiteral("Quarvel")));
    QVERIFY(shown.contains(QStringLiteral("Revision 1.0")));
    QVERIFY(shown.contains(QStringLiteral("The Quarvel developers")));
    QVERIFY(shown.contains(QStringLiteral("GNU General Public License")));
    QVERIFY(shown.contains(QStringLiteral("WITHOUT ANY WARRANTY")));

    // the site and the donation sentence are links, the contact e-mail of the
    // licence section a mailto link; the e-mail of the invitation is plain text
    const QString html = about->toHtml();
    QVERIFY(html.contains(QStringLiteral("href=\"mailto:")));
    QCOMPARE(html.count(QStringLiteral("<a href=\"https://")), 3);
    QVERIFY(html.contains(QStringLiteral("<a name=\"")));
    QVERIFY(html.contains(QStringLiteral(":/Quarvel/images/icon.png")));
}

void ReferencePagesTest::encyclopediaPages_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("contents");
    QTest::newRow("mks") << "mks.htm" << "SI units (MKS system)"
                         << QStringList{"Base units", "kilogram", "Derived units with special names",
                                        text("Ω"), "henry", "katal"};
    QTest::newRow("siPrefixes") << "siPrefixes.htm" << "SI prefixes"
                                << QStringList{"quetta", "ronto", text("μ"), "femto", "kibi"};
    QTest::newRow("physicalConstant") << "physicalConstant.htm" << "Physical constants"
                                      << QStringList{"CODATA 2022", "299 792 458", "1.602 176 634",
                                                     "6.674 30(15)", "9.109 383 7139(28)", "8.854 187 8188(14)"};
    QTest::newRow("mechanical") << "mechanical.htm" << "Mechanical properties"
                                << QStringList{"Young's modulus", "Structural steel", "7850",
                                               "Coefficients of friction", text("π·d")};
}

// Each page loads from the program folder as the main window loads it, shows
// its heading first and renders as a text document (entities resolved).
void ReferencePagesTest::encyclopediaPages()
{
    QFETCH(QString, file);
    QFETCH(QString, heading);
    QFETCH(QStringList, contents);
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/sys/help/") + file;
    QVERIFY2(QFile::exists(path), qPrintable(path));

    QTextBrowser browser;
    browser.setOpenLinks(false);
    browser.setSource(QUrl::fromLocalFile(path));
    const QString shown = browser.toPlainText();
    QCOMPARE(browser.documentTitle(), heading);
    QCOMPARE(shown.trimmed().section(QLatin1Char('\n'), 0, 0), heading);
    for (const QString &piece : contents)
        QVERIFY2(shown.contains(piece), qPrintable(file + ": " + piece));
    QVERIFY(!shown.contains(QRegularExpression(QStringLiteral("&[a-z]+;"))));
}

// A check for a picture on a label that is not there fails; it does not
// read as "no picture" (which would let a check for an empty label pass).
void ReferencePagesTest::pictureChecksNeedTheirLabel()
{
    QEXPECT_FAIL("", "a missing label fails the picture check", Continue);
    const bool shown = FormHost::hasPicture(static_cast<const QLabel *>(nullptr));
    QVERIFY(!shown);
    QEXPECT_FAIL("", "a missing label fails the picture check", Continue);
    const QSize size = FormHost::pictureSize(QStringLiteral("noSuchPixmap"));
    QVERIFY(size.isEmpty());
    QVERIFY(!FormHost::pictureSize(QStringLiteral("trigonometryPixmap")).isEmpty());
}

QTEST_MAIN(ReferencePagesTest)
#include "tst_referencepages.moc"
