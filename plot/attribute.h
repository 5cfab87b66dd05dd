#pragma once
// The small dialog that asks for a symbol's pen colour, brush colour and size.

#include <QColor>
#include <QDialog>

#include "ui_attribute.h"

class Attribute : public QDialog
{
    Q_OBJECT

public:
    explicit Attribute(QWidget *parent = nullptr);

    void setPenColor(const QColor &colour);
    void setBrushColor(const QColor &colour);
    void setSymbolSize(int value);

    QColor penColor;
    QColor brushColor;
    int size = 5;

public slots:
    void valueChanged(int value);
    void penColorSlot();
    void brushColorSlot();

private:
    Ui_Attribute ui;
};
