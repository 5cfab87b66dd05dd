#pragma once
// The program's start: the message handler, the application object with its
// settings, the splash, the main window, and the event loop. main() runs it;
// the start-up timing tool runs the same steps with a look at the window before
// it is shown.

#include <functional>

class Quarvel;

// Runs the program and returns the event loop's result. beforeShow, when given,
// sees the finished main window just before it is shown.
int runProgram(int &argc, char **argv, const std::function<void(Quarvel &)> &beforeShow = {});
