#include "helper.h"

#include <QUrl>

Helper::Helper(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    // The two buttons follow the browser's own history: each is usable only
    // while there is a page to go back or forward to.
    ui.prevTB->setEnabled(false);
    ui.nextTB->setEnabled(false);
    connect(ui.prevTB, &QToolButton::clicked, ui.helper, &QTextBrowser::backward);
    connect(ui.nextTB, &QToolButton::clicked, ui.helper, &QTextBrowser::forward);
    connect(ui.helper, &QTextBrowser::backwardAvailable, ui.prevTB, &QToolButton::setEnabled);
    connect(ui.helper, &QTextBrowser::forwardAvailable, ui.nextTB, &QToolButton::setEnabled);
}

Helper::~Helper() = default;

void Helper::showPage(const QString &address)
{
    ui.helper->setSource(QUrl(address, QUrl::TolerantMode));
}
