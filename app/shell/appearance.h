#pragma once
// What every Quarvel process sets up right after its application object exists:
// numbers with "." whatever the user's locale, the compact font the pages are
// laid out for, and a style whose lists show their items whole.

class QApplication;

void setupApplication(QApplication &app);
