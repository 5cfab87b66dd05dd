#pragma once
// What every Quarvel process sets up right after its application object exists:
// numbers with "." whatever the user's locale, and the compact font the pages
// are laid out for.

class QApplication;

void setupApplication(QApplication &app);
