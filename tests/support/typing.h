#pragma once
// Typing into a number box as a user does, with real key events, and turning
// the wheel over it.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QWheelEvent>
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

// Ctrl+A as a keyboard sends it: with the control character as its text
// (QTest's own gives it the text "a", which a box would take for a letter
// typed over its word).
inline void selectAllKey(QWidget *widget)
{
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_A, QString(QChar(0x01)), Qt::ControlModifier);
}

// As a user retypes a box: a click into its text, Ctrl+A, then the keys (a
// box that shows a word in place of its number sees the keys over that word).
inline void retypeInto(QAbstractSpinBox *box, const QString &keys)
{
    QWidget *edit = box->findChild<QLineEdit *>();
    QTest::mouseClick(edit ? edit : box, Qt::LeftButton);
    selectAllKey(box);
    if (keys.isEmpty())
        QTest::keyClick(box, Qt::Key_Backspace);
    else
        QTest::keyClicks(box, keys);
}

// The wheel turned by `notches` (positive: up) with the pointer over the
// middle of w, as the window system hands the notches on: to the window,
// marked as the system's own, where w stands once its page is laid out.
inline void turnWheel(QWidget *w, int notches)
{
    QCoreApplication::processEvents();
    QWidget *top = w->window();
    const QPoint at = w->mapTo(top, w->rect().center());
    QTest::mouseMove(top, at);
    QWheelEvent wheel(QPointF(at), QPointF(top->mapToGlobal(at)), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(top->windowHandle(), &wheel);
    QCoreApplication::processEvents();
}
