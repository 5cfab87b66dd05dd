// The parameter dialog: rows in use and hidden, filling and reading a row,
// rows not in use, and how a modal run ends.

#include <QtTest>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include "app/dialogs/parammodifier.h"

namespace {

QLabel *caption(ParamModifier &d, int i) { return d.findChild<QLabel *>(QStringLiteral("paramLabel_%1").arg(i)); }
QLabel *unit(ParamModifier &d, int i) { return d.findChild<QLabel *>(QStringLiteral("unitParam_%1").arg(i)); }
QDoubleSpinBox *box(ParamModifier &d, int i)
{
    return d.findChild<QDoubleSpinBox *>(QStringLiteral("param_%1").arg(i));
}

} // namespace

class ParamModifierTest : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void fill();
    void rowNotInUse();
    void run_data();
    void run();
};

// Rows 0 .. count-1 show, the others are hidden (caption, unit and box); the
// dialog opens visible, sized to the rows in use.
void ParamModifierTest::rows_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("1 row") << 1;
    QTest::newRow("2 rows") << 2;
    QTest::newRow("13 rows") << 13;
    QTest::newRow("16 rows") << 16;
}

void ParamModifierTest::rows()
{
    QFETCH(int, count);
    ParamModifier dialog(static_cast<unsigned>(count), nullptr);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ParamModifier"));
    QCOMPARE(dialog.size(), dialog.minimumSizeHint());
    for (int i = 0; i < 16; ++i) {
        QVERIFY(caption(dialog, i) && unit(dialog, i) && box(dialog, i));
        const bool used = i < count;
        QCOMPARE(caption(dialog, i)->isVisible(), used);
        QCOMPARE(unit(dialog, i)->isVisible(), used);
        QCOMPARE(box(dialog, i)->isVisible(), used);
    }
    // Fewer rows make a lower dialog.
    ParamModifier one(1, nullptr);
    if (count > 1)
        QVERIFY(dialog.height() > one.height());
}

// A row takes its texts and settings before its value, so the value is
// rounded to the new decimals and clamped to the new range; a disabled row
// still gives its value.
void ParamModifierTest::fill()
{
    ParamModifier dialog(3, nullptr);
    dialog.setWindowTitle(QStringLiteral("TL072"));
    QVERIFY(dialog.setParam(0, QStringLiteral("Gain:"), QStringLiteral("dB"), 150, 2, 0, 100, 0.5,
                            QStringLiteral("Loop gain")));
    QVERIFY(dialog.setParam(1, QStringLiteral("Vos:"), QStringLiteral("mV"), 12.34, 1, -1e6, 1e6, 1, QString()));
    QVERIFY(dialog.setParam(2, QStringLiteral("Supply:"), QStringLiteral("±V"), -7, 0, -5, 5, 1, QString()));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("TL072"));
    QCOMPARE(caption(dialog, 0)->text(), QStringLiteral("Gain:"));
    QCOMPARE(unit(dialog, 2)->text(), QStringLiteral("±V"));
    QCOMPARE(box(dialog, 0)->toolTip(), QStringLiteral("Loop gain"));
    QCOMPARE(box(dialog, 0)->singleStep(), 0.5);
    QCOMPARE(dialog.paramValue(0), 100.0);
    QCOMPARE(box(dialog, 1)->text(), QStringLiteral("12.3"));
    QCOMPARE(dialog.paramValue(1), 12.3);
    QCOMPARE(dialog.paramValue(2), -5.0);

    // A caption longer than the placeholder the dialog was sized for shows whole.
    QVERIFY(dialog.setParam(2, QStringLiteral("Output swing (to the negative rail):"), QStringLiteral("V"), 1, 1,
                            -5, 5, 1, QString()));
    QVERIFY(caption(dialog, 2)->width() >= caption(dialog, 2)->minimumSizeHint().width());
    QVERIFY(box(dialog, 2)->width() >= box(dialog, 2)->minimumSizeHint().width());

    QVERIFY(dialog.setParamEnabled(1, false));
    QVERIFY(!box(dialog, 1)->isEnabled());
    QVERIFY(caption(dialog, 1)->isEnabled());
    QCOMPARE(dialog.paramValue(1), 12.3);
    QVERIFY(dialog.setParamEnabled(1, true));
    QVERIFY(box(dialog, 1)->isEnabled());
}

// Rows at or beyond the count are refused and left as they were.
void ParamModifierTest::rowNotInUse()
{
    ParamModifier dialog(2, nullptr);
    box(dialog, 2)->setValue(7);
    for (unsigned index : {2u, 15u, 16u, 1000u}) {
        QVERIFY(!dialog.setParam(index, QStringLiteral("X"), QStringLiteral("Y"), 1, 0, 0, 10, 1, QString()));
        QVERIFY(!dialog.setParamEnabled(index, false));
        QCOMPARE(dialog.paramValue(index), 0.0);
    }
    QCOMPARE(caption(dialog, 2)->text(), QStringLiteral("Param label number 00"));
    QCOMPARE(box(dialog, 2)->value(), 7.0);
    QVERIFY(box(dialog, 2)->isEnabled());
}

// "Apply" accepts the modal run; "Cancel" and Escape reject it.
void ParamModifierTest::run_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("Apply") << "applyPB" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "cancelPB" << int(QDialog::Rejected);
    QTest::newRow("Escape") << QString() << int(QDialog::Rejected);
}

void ParamModifierTest::run()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    ParamModifier dialog(1, nullptr);
    dialog.setParam(0, QStringLiteral("R:"), QStringLiteral("Ω"), 47, 1, 0, 100, 1, QString());
    auto *applyButton = dialog.findChild<QPushButton *>(QStringLiteral("applyPB"));
    auto *cancelButton = dialog.findChild<QPushButton *>(QStringLiteral("cancelPB"));
    QVERIFY(applyButton && cancelButton);
    QCOMPARE(applyButton->text(), QStringLiteral("Apply"));
    QCOMPARE(cancelButton->text(), QStringLiteral("Cancel"));
    QVERIFY(applyButton->isVisible() && cancelButton->isVisible());
    QWidget *modal = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        modal = QApplication::activeModalWidget();
        if (how.isEmpty())
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog.findChild<QPushButton *>(how), Qt::LeftButton);
    });
    QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });   // never hang the run
    QCOMPARE(dialog.exec(), result);
    // The run blocks the rest of the program although the dialog was already
    // shown by its constructor.
    QCOMPARE(modal, &dialog);
    QCOMPARE(dialog.paramValue(0), 47.0);
}

QTEST_MAIN(ParamModifierTest)
#include "tst_parammodifier.moc"
