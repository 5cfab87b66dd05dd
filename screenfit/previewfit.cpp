#include "previewfit.h"
#include "screenfit.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

void fitPrintPreview(QPrintPreviewDialog *preview)
{
    QWidget *owner = preview->parentWidget() ? preview->parentWidget()->window() : nullptr;
    QScreen *screen = owner ? owner->screen() : preview->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QToolBar *bar = preview->findChild<QToolBar *>();
    if (!screen || !bar)
        return;

    // The window manager's frame is known only once the dialog shows: take
    // the style's title bar and border.
    const QStyle *style = preview->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, preview);
    const QMargins frame(border, border + style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, preview), border, border);
    const QMargins margins = preview->layout() ? preview->layout()->contentsMargins() : QMargins();
    const QRect free = screen->availableGeometry();
    const int room = free.width() - frame.left() - frame.right() - margins.left() - margins.right();
    // The smallest icons still readable: 16 pixels.
    for (int icon = bar->iconSize().width(); bar->sizeHint().width() > room && icon > 16;) {
        icon = qMax(16, icon - 4);
        bar->setIconSize(QSize(icon, icon));
    }
    const int width = bar->sizeHint().width() + margins.left() + margins.right();
    preview->resize(width, width * 3 / 4);
    ScreenFit::fitToScreen(preview);

    // Over the middle of its window, as a dialog opens, but all of it on the
    // screen.
    QRect outer(QPoint(), preview->size().grownBy(frame));
    outer.moveCenter(owner ? owner->frameGeometry().center() : free.center());
    outer.moveLeft(qMax(free.left(), qMin(outer.left(), free.right() + 1 - outer.width())));
    outer.moveTop(qMax(free.top(), qMin(outer.top(), free.bottom() + 1 - outer.height())));
    preview->move(outer.topLeft());
}
