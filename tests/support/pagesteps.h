#pragma once
// A test's steps on the main window as a user takes them, each written as one
// text:
//   "box=text"        the text typed over the box's content, the box left with Tab
//   "list=item"       the item of that text chosen in the list
//   "check=checked"   the check box clicked when it is not so ("=unchecked" likewise)
//   "evaluate"        Evaluate clicked

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QtTest>

#include "quarvelfixture.h"
#include "quarvelform.h"
#include "typing.h"

inline void takeStep(const QString &step)
{
    using QuarvelFixture::find;
    if (step == QLatin1String("evaluate")) {
        QTest::mouseClick(QuarvelFixture::window().ui.evaluatePB, Qt::LeftButton);
        return;
    }
    const QString name = step.section(QLatin1Char('='), 0, 0), text = step.mid(name.size() + 1);
    if (auto *list = find<QComboBox>(qPrintable(name))) {
        const int index = list->findText(text);
        QVERIFY2(index >= 0, qPrintable(step));
        list->setCurrentIndex(index);
        return;
    }
    if (auto *check = find<QAbstractButton>(qPrintable(name)); check && check->isCheckable()) {
        if (check->isChecked() != (text == QLatin1String("checked")))
            QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(8, check->height() / 2));
        return;
    }
    auto *box = find<QAbstractSpinBox>(qPrintable(name));
    QVERIFY2(box && box->isEnabled(), qPrintable(step));
    retypeInto(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
}
