#pragma once
// The amplifier pages of the main window and their live view, the top bar's
// SHOW button.

#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "quarvelfixture.h"
#include "quarvelform.h"

// Brings a BJT page (0 to 4) or the JFET page (jfet = true) to the front.
inline void showAmplifierPage(bool jfet, int index)
{
    Quarvel &w = QuarvelFixture::window();
    w.ui.mainTab->setCurrentIndex(0);
    w.ui.electronicsMainTab->setCurrentIndex(jfet ? 3 : 2);
    (jfet ? w.ui.jfetTabWidget : w.ui.bjtTabWidget)->setCurrentIndex(index);
}

// Presses the SHOW button so that it ends up in the given state.
inline void setLiveView(bool on)
{
    QToolButton *button = QuarvelFixture::window().ui.realTimeViewTB;
    QVERIFY(button->isEnabled());
    if (button->isChecked() != on)
        button->click();
}
