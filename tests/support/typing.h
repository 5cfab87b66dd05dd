#pragma once
// Typing into a number box as a user does, with real key events.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QtTest>

// Presses a key on the widget that has the focus, where the keyboard sends it.
inline void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "no widget has the focus");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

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

// As a user retypes a box: a click into its text, Ctrl+A, then the keys (a
// box that shows a word in place of its number sees the keys over that word).
inline void retypeInto(QAbstractSpinBox *box, const QString &keys)
{
    QWidget *edit = box->findChild<QLineEdit *>();
    QTest::mouseClick(edit ? edit : box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (keys.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, keys);
}
