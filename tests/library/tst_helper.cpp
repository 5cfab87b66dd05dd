// The help dialog: its form, a page from a "qrc:" or "file:" address, and BACK
// and NEXT following the pages seen.

#include <QDir>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include "helper.h"
#include "quarvelfixture.h"

class HelperTest : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void pages_data();
    void pages();
    void backAndNext();
};

void HelperTest::form()
{
    Helper help(&QuarvelFixture::window());
    QCOMPARE(help.objectName(), QStringLiteral("Helper"));
    QCOMPARE(help.size(), QSize(653, 589));
    QCOMPARE(help.windowTitle(), QStringLiteral("Quarvel Help"));
    QCOMPARE(help.ui.prevTB->text(), QStringLiteral("BACK"));
    QCOMPARE(help.ui.nextTB->text(), QStringLiteral("NEXT"));
    for (QToolButton *button : {help.ui.prevTB, help.ui.nextTB}) {
        QCOMPARE(button->iconSize(), QSize(32, 32));
        QVERIFY(!button->icon().pixmap(32, 32).isNull());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(button->autoRaise());
    }
    QVERIFY(help.ui.helper->openExternalLinks());
    QVERIFY(help.ui.helper->openLinks());
    QCOMPARE(help.ui.helper->lineWrapMode(), QTextEdit::WidgetWidth);
    QCOMPARE(help.ui.verticalLayout->indexOf(help.ui.helper), 1);
}

void HelperTest::pages_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("heading");
    QTest::newRow("embedded page") << "qrc:/helpertest/first.htm" << "First help page";
    QTest::newRow("missing page leaves it empty") << "file:/no/such/folder/page.htm" << "";
}

void HelperTest::pages()
{
    QFETCH(QString, address);
    Helper help(&QuarvelFixture::window());
    help.showPage(address);
    QFETCH(QString, heading);
    if (heading.isEmpty())
        QVERIFY(help.ui.helper->toPlainText().trimmed().isEmpty());
    else
        QVERIFY2(help.ui.helper->toPlainText().startsWith(heading), qPrintable(help.ui.helper->toPlainText()));
}

void HelperTest::backAndNext()
{
    // Pages beside the program are given as "file:" addresses; a folder with
    // blanks in its name is fine.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("help pages"));
    QVERIFY(QDir().mkpath(folder));
    for (const char *name : {"first.htm", "second.htm"})
        QVERIFY(QFile::copy(QStringLiteral(":/helpertest/") + QLatin1String(name), folder + QLatin1Char('/') + QLatin1String(name)));

    Helper help(&QuarvelFixture::window());
    QTextBrowser *browser = help.ui.helper;
    help.showPage(QStringLiteral("file:") + folder + QStringLiteral("/first.htm"));
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("First help page")));
    QVERIFY(!help.ui.prevTB->isEnabled());
    QVERIFY(!help.ui.nextTB->isEnabled());

    // Following the link, as a click on it does.
    browser->setSource(browser->source().resolved(QUrl(QStringLiteral("second.htm"))));
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Second help page")));
    QVERIFY(help.ui.prevTB->isEnabled());
    QVERIFY(!help.ui.nextTB->isEnabled());

    help.ui.prevTB->click();
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("First help page")));
    QVERIFY(!help.ui.prevTB->isEnabled());
    QVERIFY(help.ui.nextTB->isEnabled());

    help.ui.nextTB->click();
    QVERIFY(browser->toPlainText().startsWith(QStringLiteral("Second help page")));
    QVERIFY(!help.ui.nextTB->isEnabled());
}

QTEST_MAIN(HelperTest)
#include "tst_helper.moc"
