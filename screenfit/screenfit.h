#pragma once
// A window that opens no larger than the free area of its screen: the main
// window, its dialogs, the plot windows' print previews. The main window's own
// fitting to a low screen (pages that scroll, the log pane) is WindowFit, in
// app/input/windowfit.h.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace ScreenFit {

// The size for a window that wants `wanted` and cannot be smaller than
// `minimum`, on a screen whose free area is `available` and with a window frame
// of `frame` around it: the frame and the window together fit the free area
// where the minimum allows.
QSize sizeOnScreen(const QSize &wanted, const QSize &minimum, const QRect &available, const QMargins &frame);

// Resizes a top-level window not shown yet so that it opens inside the free
// area of the screen it opens on.
void fitToScreen(QWidget *window);

} // namespace ScreenFit
