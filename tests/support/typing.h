#pragma once
// Typing into a number box as a user does, with real key events.

#include <QAbstractSpinBox>
#include <QString>
#include <QtTest>

// A click into the box, the whole text selected, then the keys ("" selects
// the text and deletes it). A hidden box takes the keys without the focus.
inline void typeInto(QAbstractSpinBox *box, const QString &keys)
{
    if (box->isVisible())
        box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    if (keys.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, keys);
}
