#pragma once
// Gallery of device packages: the user chooses a package (a click, or the
// arrow keys in the list), sees its typical junction-to-case thermal resistance
// and takes it with "Use it" (or Enter). A slot builds it on its stack, runs it
// modally and asks for the selection after an accepted run.

#include <QDialog>

#include "ui_packageselection.h"

class QListWidgetItem;

class PackageSelection : public QDialog
{
    Q_OBJECT

public:
    explicit PackageSelection(QWidget *parent = nullptr);
    ~PackageSelection() override;

    // The package chosen last (1..15) and its resistance in degC/W; -1 and 0
    // before any choice ("Use it" stays disabled until then).
    void getSelection(int *number, double *resistance) const;

    // Item data role holding the package's number.
    static constexpr int NumberRole = Qt::UserRole;

public slots:
    void itemClicked(QListWidgetItem *item);

private:
    void fillPackageList();

    Ui_PackageSelection form;
    int packageNumber = -1;
    double thermalResistance = 0.0;
};
