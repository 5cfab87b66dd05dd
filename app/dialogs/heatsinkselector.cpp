#include "heatsinkselector.h"

#include <QIcon>
#include <QListWidgetItem>

#include "calc/electronics/heatsink.h"
#include "paths.h"
#include "windowfit.h"

HeatSinkSelector::HeatSinkSelector(QWidget *parent)
    : QDialog(parent)
{
    form.setupUi(this);
    fillHeatSinkList();
    selectedNumber = -1;
    // Nothing to hand back until a heat sink has been chosen: the value shows
    // what to do instead of a figure, and its unit comes with the first choice.
    form.useItPB->setEnabled(false);
    form.thermalResUnitLB->hide();
    // No item is marked either: a list left without a current item would make
    // its first item current, and so look chosen, as soon as it takes focus.
    form.heatSinkList->setCurrentIndex(QModelIndex());
    connect(form.heatSinkList, &QListWidget::itemClicked, this, &HeatSinkSelector::itemClicked);
    // The arrow keys choose as a click does: the heat sink shown as current is
    // the one chosen.
    connect(form.heatSinkList, &QListWidget::currentItemChanged, this, &HeatSinkSelector::itemClicked);
    connect(form.heatSinkLength, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &HeatSinkSelector::heatSinkLengthSlot);
    connect(form.useItPB, &QPushButton::clicked, this, &QDialog::accept);
    // Enter takes the choice, from the list as from the length box.
    form.useItPB->setDefault(true);
    // The gallery opens at 979 x 733: on a low screen it opens smaller, inside
    // the free area (its list scrolls), so that "Use it" is never behind a panel.
    WindowFit::fitToScreen(this);
}

HeatSinkSelector::~HeatSinkSelector() = default;

void HeatSinkSelector::fillHeatSinkList()
{
    const QString folder = Paths::sysFile(QStringLiteral("electronics/heatsink/"));
    for (int n = 1; n <= heatsink::heatSinkCount; ++n) {
        QIcon icon;
        icon.addFile(folder + QStringLiteral("H%1.png").arg(n), QSize(), QIcon::Normal, QIcon::Off);
        auto *item = new QListWidgetItem(form.heatSinkList, QListWidgetItem::Type);
        item->setIcon(icon);
        item->setData(NumberRole, n);
    }
    for (int n = 1; n <= heatsink::heatSinkCount; ++n)
        form.heatSinkList->item(n - 1)->setText(
            tr(heatsink::heatSinkLabel(n).c_str()));
}

void HeatSinkSelector::itemClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    bool ok = false;
    const int number = item->data(NumberRole).toInt(&ok);
    if (!ok || !heatsink::validHeatSink(number))
        return;
    selectedNumber = number;
    form.heatSinkLength->setEnabled(heatsink::hasLengths(number));
    updateThermalResistance();
    form.useItPB->setEnabled(true);
}

// A length set before any heat sink is chosen is kept for the first choice:
// the box is an input like any other, whose keys (an arrow, a digit, Enter)
// raise no error.
void HeatSinkSelector::heatSinkLengthSlot(int)
{
    if (selectedNumber != -1)
        updateThermalResistance();
}

void HeatSinkSelector::updateThermalResistance()
{
    const int length = form.heatSinkLength->value();
    selectedLength = heatsink::lookupLength(selectedNumber, length);
    selectedResistance = heatsink::heatSinkResistance(selectedNumber, length);
    form.thermalResValue->setText(QString::asprintf("%.3lf", selectedResistance));
    form.thermalResUnitLB->show();
}
