#pragma once
// Gallery of catalogued heat sinks: the user chooses a profile (a click, or the
// arrow keys in the list), picks a length for the extrusions, sees its thermal
// resistance and takes it with "Use it" (or Enter).
// A slot builds it on its stack, runs it modally and reads the three public
// members after an accepted run.

#include <QDialog>

#include "ui_heatsinkselector.h"

class QListWidgetItem;

class HeatSinkSelector : public QDialog
{
    Q_OBJECT

public:
    explicit HeatSinkSelector(QWidget *parent = nullptr);
    ~HeatSinkSelector() override;

    int selectedNumber = -1;         // 1..86 once chosen; -1 before
    int selectedLength = 0;          // mm: the length chosen, or the one length of sinks 1..17
    double selectedResistance = 0.0; // degC/W at that length

    // Item data role holding the heat sink's catalogue number.
    static constexpr int NumberRole = Qt::UserRole;

private slots:
    void itemClicked(QListWidgetItem *item);
    void heatSinkLengthSlot(int);

private:
    void fillHeatSinkList();
    void updateThermalResistance();

    Ui_HeatSinkSelector form;
    // The length chosen for the extrusions, kept while a sink of one length
    // shows its own in the greyed box.
    int extrusionLength = 0;
};
