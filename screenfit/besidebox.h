#pragma once
// What stands beside an input in its layout row: the caption that names it,
// on its left (else above it in its column, or the title of a group that
// holds it alone), and the unit its numbers are in, on its right: a short
// label ("Kg", "°C/W") or a list of units, or the one after inputs alike
// that share it ("Height: [1.000] Width: [2.000] [in]").
//
// The one pairing of an input with its unit, however far apart the layout
// sets the two: a note about the input names that unit (the number boxes'
// words), lies beyond it, and goes from the screen when it changes
// (NotePlace). Found from the layouts, as the form pairs them: an input
// outside any layout has neither caption nor unit.

#include <QString>

class QWidget;

namespace BesideBox {

struct Found
{
    QString caption;          // plain text, without "&" or a closing ":"
    QWidget *unit = nullptr;  // the unit's label or list, if any
};

Found of(const QWidget *input);

// The widget that shows the input's unit (of(input).unit).
QWidget *unitOf(const QWidget *input);

// What a widget beside an input says: a label's plain text (none for a
// picture), a list's current item; "" for anything else or none.
QString textOf(const QWidget *w);

// A caption's plain text: no markup, no mnemonic "&", no closing ":" or "=".
QString plainCaption(const QString &text);

} // namespace BesideBox
