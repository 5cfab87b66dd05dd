// The heat-sink and package selection dialogs as a user drives them: clicks on
// the gallery, the keys alone, the length box, "Use it" and cancelling.

#include <QLabel>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "dialogs/heatsinkselector.h"
#include "dialogs/packageselection.h"
#include "modal.h"

class SelectionDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void heatSinkGallery();
    void heatSinkPicturesReadOnce();
    void galleryFitsTheScreen_data();
    void galleryFitsTheScreen();
    void heatSinkChoice_data();
    void heatSinkChoice();
    void heatSinkLengthFollowsChoice();
    void heatSinkNumberFromItemData();
    void heatSinkUseItWaitsForChoice();
    void heatSinkLengthBeforeChoice();
    void heatSinkByKeys();
    void packageGallery();
    void packageChoice_data();
    void packageChoice();
    void packageByKeys();
    void packageUseItWaitsForChoice();
    void nothingChosenYet_data();
    void nothingChosenYet();
};

// Notes and closes every message box that comes up while it lives.
struct BoxCloser
{
    QStringList texts;
    QTimer timer;

    BoxCloser()
    {
        QObject::connect(&timer, &QTimer::timeout, [this]() {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->reject();
            }
        });
        timer.start(20);
    }
};

// Presses each key on the widget that has the focus and compares what the
// dialog shows after it; the first difference, or nothing.
static QString keysShow(const QLabel *value, const QList<QPair<int, QString>> &steps)
{
    for (const auto &[key, shown] : steps) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        if (value->text() != shown)
            return QStringLiteral("after %1: %2, not %3").arg(QKeySequence(key).toString(), value->text(), shown);
    }
    return QString();
}

// What the heat-sink gallery hands back: number, length, thermal resistance.
static QVariantList handedBack(const HeatSinkSelector &dialog)
{
    return {dialog.selectedNumber, dialog.selectedLength, dialog.selectedResistance};
}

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

// The drawings are read at the first opening only: every later gallery shows
// the same pictures. Painting the whole gallery, opening after opening, leaves
// the pictures that the pages keep in the shared cache where they are (the 86
// drawings on screen are more than that cache holds).
void SelectionDialogsTest::heatSinkPicturesReadOnce()
{
    QPixmap pagePicture(400, 300);
    pagePicture.fill(Qt::darkCyan);
    QVERIFY(QPixmapCache::insert(QStringLiteral("a page's picture"), pagePicture));
    QList<qint64> firstPictures;
    for (int opening = 0; opening < 3; ++opening) {
        HeatSinkSelector dialog;
        auto *list = child<QListWidget>(&dialog, "heatSinkList");
        QList<qint64> pictures;
        for (int row = 0; row < list->count(); ++row)
            pictures << list->item(row)->icon().cacheKey();
        if (opening == 0)
            firstPictures = pictures;
        else
            QCOMPARE(pictures, firstPictures);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (int row = 0; row < list->count(); ++row) {
            list->scrollToItem(list->item(row));
            list->viewport()->repaint();
        }
    }
    QPixmap kept;
    QVERIFY(QPixmapCache::find(QStringLiteral("a page's picture"), &kept));
}

void SelectionDialogsTest::galleryFitsTheScreen_data()
{
    QTest::addColumn<bool>("heatSink");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("last");
    QTest::newRow("heat sinks") << true << QSize(979, 733) << "heatSinkList" << 85;
    QTest::newRow("packages") << false << QSize(651, 648) << "packageList" << 14;
}

// A gallery asks for more than the test screen's free area (800 x 600, as
// low as a 1024 x 600 netbook's). It opens inside that area with "Use it" in
// view, and its list scrolls to the last item.
void SelectionDialogsTest::galleryFitsTheScreen()
{
    QFETCH(bool, heatSink);
    QFETCH(QSize, asked);
    QWidget parent;
    QScopedPointer<QDialog> dialog(heatSink ? static_cast<QDialog *>(new HeatSinkSelector(&parent))
                                            : static_cast<QDialog *>(new PackageSelection(&parent)));
    const QRect free = parent.screen()->availableGeometry();
    QVERIFY2(free.height() < asked.height(), "the test needs a screen lower than the gallery");
    QVERIFY(dialog->height() < free.height());
    QVERIFY(dialog->width() <= free.width());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QVERIFY(free.contains(dialog->frameGeometry()));
    auto *useIt = child<QPushButton>(dialog.data(), "useItPB");
    QVERIFY(useIt->isVisible());
    QVERIFY(free.contains(QRect(useIt->mapToGlobal(QPoint()), useIt->size())));
    QFETCH(QString, list);
    QFETCH(int, last);
    auto *gallery = child<QListWidget>(dialog.data(), qPrintable(list));
    QVERIFY(gallery->verticalScrollBar()->maximum() > 0);
    gallery->scrollToItem(gallery->item(last));
    QVERIFY(gallery->viewport()->rect().intersects(gallery->visualItemRect(gallery->item(last))));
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
    QTest::newRow("1") << 0 << 25 << "65.000" << 1 << 25 << 65.0 << false;
    QTest::newRow("10: the table's 6, not the label's 8") << 9 << 25 << "6.000" << 10 << 25 << 6.0 << false;
    QTest::newRow("17") << 16 << 100 << "5.800" << 17 << 25 << 5.8 << false;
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

// A sink of one length shows its own length in the greyed box (it kept the
// extrusion's 100 mm, and the page named the sink 0 mm long); the next
// extrusion is looked up at the length chosen before.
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
    QCOMPARE(lengthBox->value(), 25);
    QCOMPARE(dialog.selectedLength, 25);
    QCOMPARE(dialog.selectedResistance, 33.0);
    Modal::clickRow(list, 9); // 10, of one length too
    QCOMPARE(lengthBox->value(), 25);
    Modal::clickRow(list, 19);
    QVERIFY(lengthBox->isEnabled());
    QCOMPARE(lengthBox->value(), 100);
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

// A length set before any heat sink is chosen raises no error box (every key
// in the box, Enter among them, used to bring up "Please select an heat
// sink!"); the first choice is looked up at that length.
void SelectionDialogsTest::heatSinkLengthBeforeChoice()
{
    HeatSinkSelector dialog;
    dialog.show();
    BoxCloser boxes;
    auto *lengthBox = child<QSpinBox>(&dialog, "heatSinkLength");
    lengthBox->setValue(50);
    QTest::qWait(100);
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(dialog.selectedNumber, -1);
    QCOMPARE(child<QLabel>(&dialog, "thermalResValue")->text(), QStringLiteral("(click a heat sink)"));
    // heat sink 20 at 50 mm: 7 degC/W in the catalogue
    Modal::clickRow(child<QListWidget>(&dialog, "heatSinkList"), 19);
    QCOMPARE(handedBack(dialog), (QVariantList{20, 50, 7.0}));
    QCOMPARE(boxes.texts, QStringList());
}

// With the keyboard alone: the gallery opens with the focus in the length box;
// its arrows set the length, Tab goes to the list, the arrow keys choose as a
// click does, and Enter takes the choice.
void SelectionDialogsTest::heatSinkByKeys()
{
    HeatSinkSelector dialog;
    BoxCloser boxes;
    Modal::whenShown<HeatSinkSelector>([](HeatSinkSelector *d) {
        auto *lengthBox = child<QSpinBox>(d, "heatSinkLength");
        auto *list = child<QListWidget>(d, "heatSinkList");
        auto *value = child<QLabel>(d, "thermalResValue");
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(lengthBox));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // 50 mm
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // nothing chosen: stays open
        QCOMPARE(lengthBox->value(), 50);
        QVERIFY(d->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
        QVERIFY(!list->currentItem()); // focus alone chooses nothing
        // heat sink 1 (one length), then 86 and 85 at 50 mm (the catalogue)
        const QString wrong = keysShow(value, {{Qt::Key_Right, "65.000"}, {Qt::Key_End, "2.000"},
                                               {Qt::Key_Left, "1.250"}});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QCOMPARE(d->selectedNumber, 85);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(lengthBox));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // 75 mm
        QCOMPARE(value->text(), QStringLiteral("1.000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(handedBack(dialog), (QVariantList{85, 75, 1.0}));
    QCOMPARE(boxes.texts, QStringList());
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
    QTEST(child<QLabel>(&dialog, "thermalResValue")->text(), "shown");
    int number = 0;
    double resistance = 0;
    dialog.getSelection(&number, &resistance);
    QTEST(number, "number");
    QTEST(resistance, "resistance");
}

// With the keyboard alone: the gallery opens with the focus in its list; the
// arrow keys choose as a click does, and Enter takes the choice.
void SelectionDialogsTest::packageByKeys()
{
    PackageSelection dialog;
    Modal::whenShown<PackageSelection>([](PackageSelection *d) {
        auto *list = child<QListWidget>(d, "packageList");
        auto *value = child<QLabel>(d, "thermalResValue");
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(list));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // nothing chosen: stays open
        QVERIFY(d->isVisible());
        // 1 : TO-39 / TO-5, 2 : TO-126 / SOT-132, 15 : TO-3, 14 : TO-66
        const QString wrong = keysShow(value, {{Qt::Key_Right, "35.00"}, {Qt::Key_Right, "3.50"},
                                               {Qt::Key_End, "1.52"}, {Qt::Key_Left, "5.00"}});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    int number = 0;
    double resistance = 0;
    dialog.getSelection(&number, &resistance);
    QCOMPARE(number, 14);
    QCOMPARE(resistance, 5.0);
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
