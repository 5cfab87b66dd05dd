#include "heatsinkselector.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QListWidgetItem>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QVector>

#include "calc/electronics/heatsink.h"
#include "paths.h"
#include "screenfit.h"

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
    ScreenFit::fitToScreen(this);
}

HeatSinkSelector::~HeatSinkSelector() = default;

namespace {

// One drawing of the gallery, painted as it was read. A picture icon of the
// framework would put each drawing it paints into the shared picture cache:
// the whole gallery, about 18 MB on screen, is more than that cache holds,
// and would push the pages' pictures out of it.
class GalleryPicture : public QIconEngine
{
public:
    explicit GalleryPicture(const QImage &image)
        : image(image)
    {
    }

    QIconEngine *clone() const override { return new GalleryPicture(image); }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        QSize shown = image.size();
        if (shown.width() > size.width() || shown.height() > size.height())
            shown.scale(size, Qt::KeepAspectRatio);
        return shown;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize shown = actualSize(size, mode, state);
        QPixmap picture = QPixmap::fromImage(
            shown == image.size() ? image : image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (mode == QIcon::Normal)
            return picture;
        // A chosen (or disabled) profile looks as the style marks any picture.
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (mode == QIcon::Normal)
            painter->drawImage(rect, image);
        else
            painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    QImage image;
};

// The drawings are read at the first opening and kept until the application
// object goes (about 4.5 MB): every later opening shows them at once.
QVector<QIcon> *galleryPictures = nullptr;

void dropGalleryPictures()
{
    delete galleryPictures;
    galleryPictures = nullptr;
}

const QVector<QIcon> &heatSinkPictures()
{
    if (galleryPictures)
        return *galleryPictures;
    galleryPictures = new QVector<QIcon>;
    qAddPostRoutine(dropGalleryPictures);
    const QString folder = Paths::sysFile(QStringLiteral("electronics/heatsink/"));
    for (int n = 1; n <= heatsink::heatSinkCount; ++n) {
        // A missing or unreadable drawing leaves its item without a picture.
        const QImage image = QImageReader(folder + QStringLiteral("H%1.png").arg(n)).read();
        galleryPictures->append(image.isNull() ? QIcon() : QIcon(new GalleryPicture(image)));
    }
    return *galleryPictures;
}

} // namespace

void HeatSinkSelector::fillHeatSinkList()
{
    const QVector<QIcon> &pictures = heatSinkPictures();
    for (int n = 1; n <= heatsink::heatSinkCount; ++n) {
        auto *item = new QListWidgetItem(form.heatSinkList, QListWidgetItem::Type);
        item->setIcon(pictures.at(n - 1));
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
    // A sink of one length shows that length, greyed; the length chosen for
    // the extrusions comes back with the next one.
    const bool lengths = heatsink::hasLengths(number);
    if (lengths != form.heatSinkLength->isEnabled()) {
        const QSignalBlocker quiet(form.heatSinkLength);
        if (lengths) {
            form.heatSinkLength->setValue(extrusionLength);
        } else {
            extrusionLength = form.heatSinkLength->value();
            form.heatSinkLength->setValue(heatsink::lookupLength(number, extrusionLength));
        }
    }
    form.heatSinkLength->setEnabled(lengths);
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
