#pragma once
// Helper: a small modal dialog that shows one HTML help page, given as a "file:"
// address of a page beside the program or a "qrc:" address of an embedded page.
// Links to other pages are followed inside the dialog; BACK and NEXT step
// through the pages seen since it opened.

#include <QDialog>

#include "ui_helper.h"

class Helper : public QDialog
{
    Q_OBJECT

public:
    explicit Helper(QWidget *parent = nullptr);
    ~Helper() override;

    // Shows the page at address (for example "qrc:/Quarvel/images/parser.htm").
    // A page that cannot be read leaves the browser empty.
    void showPage(const QString &address);

    Ui_Helper ui;
};
