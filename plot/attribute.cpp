#include "attribute.h"

#include <QColorDialog>
#include <QPixmap>

// A button shows its colour as a 16 x 16 swatch.
static QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

Attribute::Attribute(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    penColor = QColor(Qt::white);
    brushColor = QColor(Qt::black);
    size = 5;
    ui.brushPB->setIcon(swatch(brushColor));
    connect(ui.applyPB, SIGNAL(clicked()), this, SLOT(accept()));
    connect(ui.penPB, SIGNAL(clicked()), this, SLOT(penColorSlot()));
    connect(ui.brushPB, SIGNAL(clicked()), this, SLOT(brushColorSlot()));
    connect(ui.sizeSB, SIGNAL(valueChanged(int)), this, SLOT(valueChanged(int)));
}

void Attribute::setPenColor(const QColor &colour)
{
    penColor = colour;
    ui.penPB->setIcon(swatch(colour));
}

void Attribute::setBrushColor(const QColor &colour)
{
    brushColor = colour;
    ui.brushPB->setIcon(swatch(colour));
}

void Attribute::setSymbolSize(int value)
{
    ui.sizeSB->setValue(value);
}

void Attribute::valueChanged(int value)
{
    size = value;
}

void Attribute::penColorSlot()
{
    const QColor colour = QColorDialog::getColor(penColor, this, tr("PEN COLOR"));
    if (colour.isValid())
        setPenColor(colour);
}

void Attribute::brushColorSlot()
{
    const QColor colour = QColorDialog::getColor(brushColor, this, tr("BRUSH COLOR"));
    if (colour.isValid())
        setBrushColor(colour);
}
