// The heat-sink and package selection dialogs as a user drives them: clicks on
// the gallery, the length box, "Use it" and cancelling.

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

#include "dialogs/heatsinkselector.h"
#include "dialogs/packageselection.h"
#include "modal.h"

class SelectionDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void heatSinkGallery();
    void heatSinkGalleryFitsTheScreen();
    void heatSinkChoice_data();
    void heatSinkChoice();
    void heatSinkLengthFollowsChoice();
    void heatSinkNumberFromItemData();
    void heatSinkUseItWaitsForChoice();
    void heatSinkLengthBeforeChoice();
    void packageGallery();
    void packageChoice_data();
    void packageChoice();
    void packageUseItWaitsForChoice();
    void nothingChosenYet_data();
    void nothingChosenYet();
};

template <typename T>
static T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

void SelectionDialogsTest::heatSinkGallery()
{
    HeatSinkSelector dialog;
    auto *list = child<QListWidget>(&dialog, "heatSinkList");
    QCOMPARE(list->count(), 86);
    QCOMPARE(list->item(0)->text(), QStringLiteral("1 - 65 °C/W"));
    QCOMPARE(list->item(28)->text(), QStringLiteral("29 - 4:2.1 °C/W"));
    QCOMPARE(list->item(85)->text(), QStringLiteral("86 - 3:0.6 °C/W"));
    // every profile has its drawing beside the program
    for (int row = 0; row < list->count(); ++row)
        QVERIFY2(!list->item(row)->icon().pixmap(64, 64).isNull(), qPrintable(list->item(row)->text()));
    QCOMPARE(dialog.selectedNumber, -1);
    QVERIFY(child<QSpinBox>(&dialog, "heatSinkLength")->isEnabled());
}

// The gallery asks for 979 x 733; the test screen's free area is lower and
// narrower (800 x 600). It opens inside that area with "Use it" in view, and
// its list scrolls to the last heat sink.
void SelectionDialogsTest::heatSinkGalleryFitsTheScreen()
{
    QWidget parent;
    HeatSinkSelector dialog(&parent);
    const QRect free = parent.screen()->availableGeometry();
    QVERIFY2(free.height() < 733 && free.width() < 979, "the test needs a screen smaller than the gallery");
    QVERIFY(dialog.height() < free.height());
    QVERIFY(dialog.width() <= free.width());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(free.contains(dialog.frameGeometry()));
    auto *useIt = child<QPushButton>(&dialog, "useItPB");
    QVERIFY(useIt->isVisible());
    QVERIFY(free.contains(QRect(useIt->mapToGlobal(QPoint()), useIt->size())));
    auto *list = child<QListWidget>(&dialog, "heatSinkList");
    QVERIFY(list->verticalScrollBar()->maximum() > 0);
    list->scrollToItem(list->item(85));
    QVERIFY(list->viewport()->rect().intersects(list->visualItemRect(list->item(85))));
}

void SelectionDialogsTest::heatSinkChoice_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("usedLength");
    QTest::addColumn<double>("resistance");
    QTest::addColumn<bool>("lengthEnabled");
    QTest::newRow("1") << 0 << 25 << "65.000" << 1 << 0 << 65.0 << false;
    QTest::newRow("10: the table's 6, not the label's 8") << 9 << 25 << "6.000" << 10 << 0 << 6.0 << false;
    QTest::newRow("17") << 16 << 100 << "5.800" << 17 << 0 << 5.8 << false;
    QTest::newRow("18 at 25") << 17 << 25 << "10.000" << 18 << 25 << 10.0 << true;
    QTest::newRow("29, no blank after its dash") << 28 << 50 << "3.200" << 29 << 50 << 3.2 << true;
    QTest::newRow("40 at 100") << 39 << 100 << "1.900" << 40 << 100 << 1.9 << true;
    QTest::newRow("40 typed as 60") << 39 << 60 << "2.600" << 40 << 60 << 2.6 << true;
    QTest::newRow("86 at 150") << 85 << 150 << "0.600" << 86 << 150 << 0.6 << true;
}

void SelectionDialogsTest::heatSinkChoice()
{
    QFETCH(int, row);
    QFETCH(int, length);
    HeatSinkSelector dialog;
    dialog.show();
    auto *list = child<QListWidget>(&dialog, "heatSinkList");
    auto *lengthBox = child<QSpinBox>(&dialog, "heatSinkLength");
    Modal::clickRow(list, row);
    lengthBox->setValue(length);
    QTEST(child<QLabel>(&dialog, "thermalResValue")->text(), "shown");
    QTEST(dialog.selectedNumber, "number");
    QTEST(dialog.selectedLength, "usedLength");
    QTEST(dialog.selectedResistance, "resistance");
    QTEST(lengthBox->isEnabled(), "lengthEnabled");
}

// The length box keeps its value while a fixed-length sink is chosen, and the
// next extrusion is looked up at that length again.
void SelectionDialogsTest::heatSinkLengthFollowsChoice()
{
    HeatSinkSelector dialog;
    dialog.show();
    auto *list = child<QListWidget>(&dialog, "heatSinkList");
    auto *lengthBox = child<QSpinBox>(&dialog, "heatSinkLength");
    Modal::clickRow(list, 19); // 20
    lengthBox->setValue(100);
    QCOMPARE(dialog.selectedResistance, 4.7);
    Modal::clickRow(list, 4); // 5
    QVERIFY(!lengthBox->isEnabled());
    QCOMPARE(lengthBox->value(), 100);
    QCOMPARE(dialog.selectedResistance, 33.0);
    Modal::clickRow(list, 19);
    QCOMPARE(dialog.selectedResistance, 4.7);
    QCOMPARE(dialog.selectedLength, 100);
    lengthBox->setValue(150);
    QCOMPARE(dialog.selectedResistance, 4.0);
}

// The catalogue number travels with the item, whatever its text says.
void SelectionDialogsTest::heatSinkNumberFromItemData()
{
    HeatSinkSelector dialog;
    dialog.show();
    auto *list = child<QListWidget>(&dialog, "heatSinkList");
    list->item(20)->setText(QStringLiteral("a retranslated text - 7"));
    Modal::clickRow(list, 20);
    QCOMPARE(dialog.selectedNumber, 21);
    QCOMPARE(dialog.selectedResistance, 10.0);
}

void SelectionDialogsTest::heatSinkUseItWaitsForChoice()
{
    HeatSinkSelector dialog;
    auto *useIt = child<QPushButton>(&dialog, "useItPB");
    QVERIFY(!useIt->isEnabled());
    Modal::whenShown<HeatSinkSelector>([](HeatSinkSelector *d) {
        auto *button = child<QPushButton>(d, "useItPB");
        QTest::mouseClick(button, Qt::LeftButton); // disabled: nothing happens
        QVERIFY(d->isVisible());
        Modal::clickRow(child<QListWidget>(d, "heatSinkList"), 2);
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedNumber, 3);
    QCOMPARE(dialog.selectedResistance, 48.0);
}

void SelectionDialogsTest::heatSinkLengthBeforeChoice()
{
    HeatSinkSelector dialog;
    dialog.show();
    bool warned = false;
    Modal::whenShown<QMessageBox>([&warned](QMessageBox *box) {
        warned = box->windowTitle() == QLatin1String("ERROR") && box->text() == QLatin1String("Please select an heat sink!");
        box->accept();
    });
    child<QSpinBox>(&dialog, "heatSinkLength")->setValue(50);
    QVERIFY(warned);
    QCOMPARE(dialog.selectedNumber, -1);
    QCOMPARE(child<QLabel>(&dialog, "thermalResValue")->text(), QStringLiteral("(click a heat sink)"));
}

void SelectionDialogsTest::packageGallery()
{
    PackageSelection dialog;
    auto *list = child<QListWidget>(&dialog, "packageList");
    QCOMPARE(list->count(), 15);
    QCOMPARE(list->item(0)->text(), QStringLiteral("1 : TO-39 / TO-5"));
    QCOMPARE(list->item(14)->text(), QStringLiteral("15 : TO-3"));
    for (int row = 0; row < list->count(); ++row)
        QVERIFY2(!list->item(row)->icon().pixmap(64, 64).isNull(), qPrintable(list->item(row)->text()));
}

void SelectionDialogsTest::packageChoice_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("resistance");
    QTest::newRow("SOT-467") << QList<int>{11} << "0.90" << 12 << 0.9;
    QTest::newRow("TO-39") << QList<int>{0} << "35.00" << 1 << 35.0;
    QTest::newRow("TO-3") << QList<int>{14} << "1.52" << 15 << 1.52;
    QTest::newRow("the last click counts") << QList<int>{7, 2} << "2.00" << 3 << 2.0;
}

void SelectionDialogsTest::packageChoice()
{
    QFETCH(QList<int>, rows);
    PackageSelection dialog;
    dialog.show();
    auto *list = child<QListWidget>(&dialog, "packageList");
    for (int row : rows)
        Modal::clickRow(list, row);
    // moving the current item with the keyboard chooses nothing
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Right);
    QTEST(child<QLabel>(&dialog, "thermalResValue")->text(), "shown");
    int number = 0;
    double resistance = 0;
    dialog.getSelection(&number, &resistance);
    QTEST(number, "number");
    QTEST(resistance, "resistance");
}

void SelectionDialogsTest::packageUseItWaitsForChoice()
{
    PackageSelection dialog;
    QVERIFY(!child<QPushButton>(&dialog, "useItPB")->isEnabled());
    int number = 0;
    double resistance = 1;
    dialog.getSelection(&number, &resistance);
    QCOMPARE(number, -1);
    QCOMPARE(resistance, 0.0);
}

void SelectionDialogsTest::nothingChosenYet_data()
{
    QTest::addColumn<bool>("heatSink");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("heat sink") << true << "(click a heat sink)" << "48.000";
    QTest::newRow("package") << false << "(click a package)" << "2.00";
}

// Before the first click a dialog says that nothing is chosen yet, with no
// figure and no unit ("0.0 °C/W" would read as a resistance); the first click
// brings both.
void SelectionDialogsTest::nothingChosenYet()
{
    QFETCH(bool, heatSink);
    QScopedPointer<QDialog> dialog(heatSink ? static_cast<QDialog *>(new HeatSinkSelector)
                                            : static_cast<QDialog *>(new PackageSelection));
    dialog->show();
    auto *value = child<QLabel>(dialog.data(), "thermalResValue");
    auto *unit = child<QLabel>(dialog.data(), "thermalResUnitLB");
    auto *list = child<QListWidget>(dialog.data(), heatSink ? "heatSinkList" : "packageList");
    QTEST(value->text(), "prompt");
    QVERIFY(!unit->isVisible());
    // no item looks chosen either, not even once the list has the focus
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(list, &focusIn);
    QVERIFY(!list->currentItem());
    QVERIFY(list->selectedItems().isEmpty());
    Modal::clickRow(list, 2);
    QTEST(value->text(), "chosen");
    QVERIFY(unit->isVisible());
    QCOMPARE(unit->text(), QStringLiteral("°C/W"));
}

QTEST_MAIN(SelectionDialogsTest)
#include "tst_selectiondialogs.moc"
