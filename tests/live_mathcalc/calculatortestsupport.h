#pragma once
// Helpers for the calculator page tests: message boxes the slots open, and the
// plot windows they leave.

#include <QList>
#include <QString>
#include <functional>

class DataPlot;

namespace CalcTest {

struct Box
{
    QString title;
    QString text;
};

// Runs action; every message box it opens is closed with OK, and what each said
// is answered in order.
QList<Box> closingBoxes(const std::function<void()> &action);

// The plot windows that exist now.
QList<DataPlot *> plotWindows();

// Deletes every plot window (they have no parent and would pile up).
void closePlots();

} // namespace CalcTest
