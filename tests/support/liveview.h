#pragma once
// The amplifier pages of the main window and their live view, the top bar's
// SHOW button.

#include <QToolButton>
#include <QtTest>

#include "bringtofront.h"
#include "quarvelfixture.h"
#include "quarvelform.h"

// Brings the amplifier page named by its widget (a BJT page: bjt1, bjtDiff,
// cascode, bjtSwitch; the JFET amplifier: jfetAmplifier) to the front, however
// the tabs above it are ordered.
inline void showAmplifierPage(const QString &page)
{
    QWidget *w = QuarvelFixture::window().findChild<QWidget *>(page);
    QVERIFY2(w, qPrintable(QStringLiteral("no page ") + page));
    bringToFront(w);
}

// Presses the SHOW button so that it ends up in the given state.
inline void setLiveView(bool on)
{
    QToolButton *button = QuarvelFixture::window().ui.realTimeViewTB;
    QVERIFY(button->isEnabled());
    if (button->isChecked() != on)
        button->click();
}
