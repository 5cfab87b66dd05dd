#pragma once
// The mouse wheel scrolls pages, it does not change inputs by accident. Many
// pages scroll on a low screen and the wheel is how a user reaches their lower
// rows; a spin box or combo box that passes under the pointer would otherwise
// take the wheel and change its value. So a box takes the keyboard focus only
// when clicked or tabbed into (never from the wheel), and takes the wheel only
// while it has the focus that the user gave it (not the focus a window hands
// its first box when it opens); otherwise the wheel goes on to what holds the
// box (the page's scroll area, which scrolls).
//
// A turn of the wheel (notches that follow one another with the pointer
// standing still) goes wholly to what took its first notch: a turn that
// scrolls a page keeps scrolling it when a box with that focus slides under the
// pointer. A pause of the wheel, a move of the pointer, a click or a key ends
// the turn.
//
// The rule is the application's: every window gets it, the main window's pages,
// its dialogs and the plot windows alike.

namespace WheelGuard {

// How long the wheel rests before its next notch begins a new turn, in ms: a
// user scrolling one slow notch at a time still scrolls on.
constexpr int turnPause = 1000;

// Installs the rule for the whole application; call once the application
// object exists (again is harmless). Boxes that already exist get it too.
void install();

} // namespace WheelGuard
