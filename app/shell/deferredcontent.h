#pragma once
// Pictures and rich texts that wait until their widget first appears. Most of
// the window's pages are hidden at start; decoding their schematics and laying
// out their long texts there would hold the first paint for nothing.
//
// A label waiting for its picture already holds a blank picture of the same
// size, so it is measured and laid out exactly as with the real one (and counts
// as a picture label); the real one is read when the label is first shown or
// painted (a page printed or grabbed without being shown included). A text edit
// waiting for its text is empty until then. Whatever the program itself puts
// into the widget first wins: a picture or text set later is never replaced.

#include <QString>

class QLabel;
class QWidget;

namespace DeferredContent {

// Takes over the form's widgets that carry the dynamic property
// "deferredPixmap" (a label's picture: a resource or file path) or
// "deferredHtml" (a text edit's rich text), as the build writes them for the
// main form. Call right after the form is built, before anything measures it.
void install(QWidget *form);

// The label's picture from path, read when the label first appears; a picture
// that cannot be read leaves the label empty, as QLabel::setPixmap(QPixmap(path))
// would.
void setPictureLater(QLabel *label, const QString &path);

// The label's picture from path: read now when the label is on screen, else
// when it first appears (as setPictureLater).
void setPicture(QLabel *label, const QString &path);

// Forgets the text waiting for widget, which has been given its own.
void dropText(QWidget *widget);

// What still waits for widget to appear: a picture's path or a rich text;
// empty once it has appeared (or when nothing waited).
QString pending(const QWidget *widget);

} // namespace DeferredContent
