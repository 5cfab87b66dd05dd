#pragma once
// Whether a print preview opened as a user needs it: every button of its tool
// bar in view (page setup and print at its end, none behind the bar's "»"),
// and the window within the free area of its screen.

#include <QAction>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QToolBar>

// What is wrong with the preview as it shows, or "" when nothing is.
inline QString previewFitFault(QPrintPreviewDialog *preview)
{
    auto *bar = preview->findChild<QToolBar *>();
    if (!bar)
        return QStringLiteral("the preview has no tool bar");
    for (QAction *action : bar->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        QWidget *button = bar->widgetForAction(action);
        if (!button || !button->isVisible() || !bar->rect().contains(button->geometry()))
            return QStringLiteral("\"%1\" is not in view on a preview of %2 x %3")
                .arg(action->text())
                .arg(preview->width())
                .arg(preview->height());
    }
    const QRect screen = preview->screen()->availableGeometry();
    if (!screen.contains(preview->frameGeometry()))
        return QStringLiteral("the preview (%1 x %2 at %3, %4) leaves the screen's free area (%5 x %6)")
            .arg(preview->frameGeometry().width())
            .arg(preview->frameGeometry().height())
            .arg(preview->frameGeometry().x())
            .arg(preview->frameGeometry().y())
            .arg(screen.width())
            .arg(screen.height());
    return QString();
}
