#include "packageselection.h"

#include <QIcon>
#include <QListWidgetItem>

#include "calc/electronics/heatsink.h"
#include "paths.h"
#include "screenfit.h"

PackageSelection::PackageSelection(QWidget *parent)
    : QDialog(parent)
{
    form.setupUi(this);
    fillPackageList();
    // Nothing to hand back until a package has been chosen: the value shows
    // what to do instead of a figure, and its unit comes with the first choice.
    form.useItPB->setEnabled(false);
    form.thermalResUnitLB->hide();
    // No item is marked either: a list left without a current item would make
    // its first item current, and so look chosen, as soon as it takes focus.
    form.packageList->setCurrentIndex(QModelIndex());
    connect(form.packageList, &QListWidget::itemClicked, this, &PackageSelection::itemClicked);
    // The arrow keys choose as a click does: the package shown as current is
    // the one chosen.
    connect(form.packageList, &QListWidget::currentItemChanged, this, &PackageSelection::itemClicked);
    connect(form.useItPB, &QPushButton::clicked, this, &QDialog::accept);
    // Enter takes the choice.
    form.useItPB->setDefault(true);
    // The gallery opens at 651 x 648: on a low screen it opens smaller, inside
    // the free area (its list scrolls), so that "Use it" is never off screen.
    ScreenFit::fitToScreen(this);
}

PackageSelection::~PackageSelection() = default;

void PackageSelection::fillPackageList()
{
    const QString folder = Paths::sysFile(QStringLiteral("electronics/packages/"));
    for (int n = 1; n <= heatsink::packageCount; ++n) {
        QIcon icon;
        icon.addFile(folder + QStringLiteral("P_%1.png").arg(n), QSize(), QIcon::Normal, QIcon::Off);
        auto *item = new QListWidgetItem(form.packageList, QListWidgetItem::Type);
        item->setIcon(icon);
        item->setData(NumberRole, n);
    }
    for (int n = 1; n <= heatsink::packageCount; ++n)
        form.packageList->item(n - 1)->setText(tr(heatsink::packageLabel(n).c_str()));
}

void PackageSelection::itemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    bool ok = false;
    const int number = item->data(NumberRole).toInt(&ok);
    if (!ok || !heatsink::validPackage(number))
        return;
    packageNumber = number;
    thermalResistance = heatsink::packageResistance(number);
    form.thermalResValue->setText(QString::asprintf("%.2lf", thermalResistance));
    form.thermalResUnitLB->show();
    form.useItPB->setEnabled(true);
}

void PackageSelection::getSelection(int *number, double *resistance) const
{
    if (number)
        *number = packageNumber;
    if (resistance)
        *resistance = thermalResistance;
}
