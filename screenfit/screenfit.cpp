#include "screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace ScreenFit {

QSize sizeOnScreen(const QSize &wanted, const QSize &minimum, const QRect &available, const QMargins &frame)
{
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    return wanted.boundedTo(room).expandedTo(minimum);
}

void fitToScreen(QWidget *window)
{
    // A dialog opens over its parent, so on its parent's screen.
    QScreen *screen = window->parentWidget() ? window->parentWidget()->window()->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window manager's frame is known only once the window is shown;
    // until then take the style's title bar and frame.
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const QMargins frame(border, title + border, border, border);
    window->ensurePolished();
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    const QSize fitted = sizeOnScreen(window->size(), minimum, screen->availableGeometry(), frame);
    if (fitted != window->size())
        window->resize(fitted);
    // Opened at the top left of the free area when it would not fit where the
    // window manager puts it otherwise.
    if (fitted.height() + frame.top() + frame.bottom() >= screen->availableGeometry().height()
        || fitted.width() + frame.left() + frame.right() >= screen->availableGeometry().width())
        window->move(screen->availableGeometry().topLeft());
}

} // namespace ScreenFit
