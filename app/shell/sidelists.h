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
//
// A list's item shows its own page: the switch beside each list finds the page
// by the item's widget, never by the item's position, so an item or a page
// moved in the form keeps its pairing.

#include <QList>

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QStackedWidget;
class QToolBox;
class QWidget;

namespace SideLists {

// The item buttons of a tool box, in item order.
QList<QAbstractButton *> itemButtons(const QToolBox *box);

// Gives every tool box under root (and root itself) the rule; call once after
// the form is built (again is harmless).
void install(QWidget *root);

// The position in items of the list's item at index (by its widget); -1 for an
// index without an item, or an item that items does not name.
int itemRow(const QToolBox *list, int index, std::initializer_list<const QWidget *> items);

// Each item of a side list with the page of the stack beside it that it shows.
using ItemPages = std::initializer_list<std::pair<const QWidget *, const QWidget *>>;

// Turns stack to the page of the list's item at index (the stack holds the
// page itself or the scroll area the window put around it); leaves the stack
// as it is for an index without an item, or an item without a page.
void showItemPage(const QToolBox *list, int index, QStackedWidget *stack, ItemPages pages);

} // namespace SideLists
