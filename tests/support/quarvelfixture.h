#pragma once
// The main window shared by all test cases of one test program: built once, the
// way main() builds it (fixed locale, "C" numbers), and read by object name.

#include <QStringList>
#include <QWidget>

#include "quarvel.h"

namespace QuarvelFixture {

// Sets the locale as main() does; call before the first window is built
// (window() calls it too).
void prepareEnvironment();

// The one window of this test program, built on first use and kept until exit.
Quarvel &window();

// Paints w once, off screen, as a user's first look at its page would: a
// picture or text that waits for its page to be shown is then in. Answers w.
template <typename W>
W *painted(W *w)
{
    if (w)
        (void)w->grab();
    return w;
}

// The log pane's text as lines (paragraphs), in the order written.
QStringList logLines();

// Empties the log pane.
void clearLog();

// The main form alone on a bare widget, exactly as its set-up step leaves it,
// without the main window's start-up steps (which fill lists, load pages and
// hide widgets). Form tests check this state against the page tables, finding
// the widgets by object name.
struct BareForm
{
    QWidget host;
};

// The one bare form of this test program, built on first use (in this library,
// so that the large generated set-up step is compiled once).
BareForm &bareForm();

// Finds a form object by name; fails the current test when it is missing.
template <typename T>
T *find(const char *name)
{
    return window().findChild<T *>(QLatin1String(name));
}

} // namespace QuarvelFixture
