#pragma once
// The side lists of the main window (the tool boxes that name the pages of the
// Resistor, RLC, PCB, Wire, Power, For Dummies, Antenna, Conversion and
// Mechanics tabs, the op-amp configurations, the noise types and the equation
// lists) answer the keyboard as a list does. A tool box's item buttons take no
// focus of their own, so without this a keyboard user stays on each list's
// first item and never reaches the other pages. With it:
//  - the current item is one Tab stop (the other items are passed by, so the
//    next Tab goes on to the page the list shows); a click on an item gives it
//    the focus too;
//  - Up and Down (or Left and Right) choose the item before or after it, Home
//    and End the first and the last, passing disabled items by; Space, Return
//    and Enter choose the item that has the focus; the focus follows the
//    current item, however it was chosen;
//  - the item that has the focus shows a focus frame;
//  - the empty holders below the item buttons take no focus (they would be Tab
//    stops that show nothing).

#include <QList>

class QAbstractButton;
class QToolBox;
class QWidget;

namespace SideLists {

// The item buttons of a tool box, in item order.
QList<QAbstractButton *> itemButtons(const QToolBox *box);

// Gives every tool box under root (and root itself) the rule; call once after
// the form is built (again is harmless).
void install(QWidget *root);

} // namespace SideLists
