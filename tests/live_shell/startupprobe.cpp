// startupprobe: builds the main window as the program does, uses the pages that
// read the component tables, and prints the log's lines on standard output.
// The start-up test copies it beside a data tree of its own making, since the
// program finds its tables beside its executable.

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <cstdio>

#include "appearance.h"
#include "messagehandler.h"
#include "quarvel.h"
#include "quarvelform.h"

int main(int argc, char *argv[])
{
    installLogMessageHandler();
    QApplication app(argc, argv);
    setupApplication(app);
    Quarvel window;
    logWindow = &window;

    // Construction's own lines first, then a line that marks where the page
    // changes begin.
    std::printf("%s\n", window.ui.outputLog->toPlainText().toUtf8().constData());
    window.ui.outputLog->clear();

    Ui_QuarvelClass &ui = window.ui;
    ui.upwrLoad->setValue(ui.upwrLoad->value() + 0.5);
    ui.upwrDiodeListCB->setCurrentIndex(ui.upwrDiodeListCB->count() - 1);
    ui.upwrAmbientTemp->setValue(ui.upwrAmbientTemp->value() + 1);
    ui.opampSupply->setValue(ui.opampSupply->value() - 1);
    ui.opampSelectCB->setCurrentIndex(ui.opampSelectCB->count() - 1);
    ui.tecArchive->setCurrentIndex(ui.tecArchive->count() - 1);
    ui.tecCurrent->setValue(ui.tecCurrent->value() + 0.5);
    window.ElectronicsOpAmpReport();
    window.ElectronicsUnregulatedPowerReport();
    window.ElectronicsTecReport();

    std::printf("--- after use\n%s\n", window.ui.outputLog->toPlainText().toUtf8().constData());
    logWindow = nullptr;
    return 0;
}
