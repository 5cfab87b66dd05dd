// A page names a choice (a heat sink from the selector, a module, an op-amp
// model or a wire material from its list) only while the figures it names are
// that choice's: a number typed over a figure the choice put in a box ends the
// name, on the page and in the report; typed back, the name returns; a box the
// choice does not fill leaves it. The window is built as main() builds it;
// the numbers are typed with real keys, the dialog answered with the mouse.

#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "bringtofront.h"
#include "modaltools.h"
#include "pagelook.h"
#include "quarvelfixture.h"
#include "quarvelform.h"
#include "typing.h"

using namespace QuarvelFixture;

namespace {

// A choice made on its page as a user makes it.
void choose(const QString &choice)
{
    Ui_QuarvelClass &ui = window().ui;
    if (choice == QLatin1String("sink 23 at 100 mm")) {
        bringToFront(ui.hsHeatSinkSetPB);
        const int answered = ModalTools::answeringModals({[](QWidget *dialog) {
            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("heatSinkList"));
            QListWidgetItem *item = list->item(22);   // sink 23
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
            auto *length = dialog->findChild<QSpinBox *>(QStringLiteral("heatSinkLength"));
            typeInto(length, QStringLiteral("100"));
            QTest::keyClick(length, Qt::Key_Tab);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("useItPB")), Qt::LeftButton);
        }}, [&] { QTest::mouseClick(ui.hsHeatSinkSetPB, Qt::LeftButton); });
        QCOMPARE(answered, 1);
        QCOMPARE(ui.hsHeatSinkTermRes->text(), QStringLiteral("2.700"));   // the catalogue's
        return;
    }
    // A list's entry chosen anew (another one first: choosing the entry shown
    // runs nothing).
    const auto chooseIn = [](QComboBox *list, const QString &item) {
        bringToFront(list);
        const int index = list->findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        list->setCurrentIndex(index == 0 ? 1 : 0);
        list->setCurrentIndex(index);
    };
    if (choice == QLatin1String("module TEC1-12706"))
        chooseIn(ui.tecArchive, QStringLiteral("TEC1-12706"));
    else if (choice == QLatin1String("op-amp LM358"))
        chooseIn(ui.opampSelectCB, QStringLiteral("LM358"));
    else if (choice == QLatin1String("wire annealed copper"))
        chooseIn(ui.wireParameterResistivityPresetCB, QStringLiteral("Annealed copper"));
    else
        QFAIL(qPrintable(choice));
}

} // namespace

class ChoiceNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void namedWhileItsFigures_data();
    void namedWhileItsFigures();
};

void ChoiceNamesTest::initTestCase()
{
    window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    window().activateWindow();
}

void ChoiceNamesTest::namedWhileItsFigures_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("typed");     // "box=text", each ended by Enter
    QTest::addColumn<QStringList>("shows");     // lines of the page ("report: " lines of Evaluate's report)
    QTest::addColumn<QStringList>("gone");      // lines that must not show once the name has gone
    const QStringList sinkNamed{"heatSinkTypeLB=Heat sink type: 23", "heatSinkLengthLB=Heat sink length: 100 mm",
                                "report: 7) Heat sink type: 23", "report: 8) Heat sink length: 100 mm"};
    // (it kept "7) Heat sink type: 23" and "8) Heat sink length: 100 mm")
    QTest::newRow("sink, its resistance typed over")
        << "sink 23 at 100 mm" << QStringList{"hsHeatSinkTermRes=0.5"}
        << QStringList{"heatSinkTypeLB=Heat sink type  : N.D.", "heatSinkLengthLB=Heat sink length:N.D.",
                       "heatSinkTypePreview=",   // no picture
                       "report: 4) Heat sink thermal resistance      :      0.500 °C/W",
                       "report: 7) Heat sink type  : N.D.", "report: 8) Heat sink length:N.D."}
        << sinkNamed;
    QTest::newRow("sink, its resistance typed back")
        << "sink 23 at 100 mm" << QStringList{"hsHeatSinkTermRes=0.5", "hsHeatSinkTermRes=2.7"} << sinkNamed << QStringList();
    QTest::newRow("sink, the device's power typed")
        << "sink 23 at 100 mm" << QStringList{"hsDevPower=20"} << sinkNamed << QStringList();
    QTest::newRow("module, its resistance typed over")
        << "module TEC1-12706" << QStringList{"tecResistance=1.5"}
        << QStringList{"tecModel=typed by hand", "report:  1) Peltier model: typed by hand"}
        << QStringList{"tecModel=TEC1-12706", "report:  1) Peltier model: TEC1-12706"};
    QTest::newRow("module, the drive current typed")
        << "module TEC1-12706" << QStringList{"tecCurrent=2"}
        << QStringList{"tecModel=TEC1-12706", "report:  1) Peltier model: TEC1-12706"} << QStringList();
    // The supply is no figure of the model: the design is the model's still.
    QTest::newRow("op-amp, the supply typed")
        << "op-amp LM358" << QStringList{"opampSupply=9.5"}
        << QStringList{"report: Inverting Amplifier calculator with LM358", "report: Power supply    :  9.500 ±V"} << QStringList();
    // The material names the density the weight is worked from, which stays
    // its own when the resistivity is typed over: 20 AWG (0.8118 mm), 1 m,
    // 0.5176 cm^3 of 8.89 g/cm^3 is 4.6 g.
    QTest::newRow("wire, the resistivity typed")
        << "wire annealed copper" << QStringList{"wireParameterResistivity=2"}
        << QStringList{"report: \tConductor Weight     =   0.005 kg (Annealed copper, 8.89 g/cm^3)"}
        << QStringList();
}

void ChoiceNamesTest::namedWhileItsFigures()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shows);
    QFETCH(QStringList, gone);
    choose(choice);
    QWidget *page = nullptr;
    for (const QString &entry : typed) {
        auto *box = window().findChild<QAbstractSpinBox *>(entry.section('=', 0, 0));
        QVERIFY2(box, qPrintable(entry));
        bringToFront(box);
        typeInto(box, entry.section('=', 1));
        QTest::keyClick(box, Qt::Key_Return);
        for (page = box; page->parentWidget() && !qobject_cast<QStackedWidget *>(page->parentWidget());)
            page = page->parentWidget();
    }
    clearLog();
    QTest::mouseClick(window().ui.evaluatePB, Qt::LeftButton);
    QStringList look = pageShows(page);
    for (const QString &line : logLines())
        look << QStringLiteral("report: ") + line;
    for (const QString &line : shows)
        QVERIFY2(look.contains(line), qPrintable(line + " not in:\n" + look.join('\n')));
    for (const QString &line : gone)
        QVERIFY2(!look.contains(line), qPrintable(line));
}

QTEST_MAIN(ChoiceNamesTest)
#include "tst_choicenames.moc"
