#include "appearance.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <clocale>

void setupApplication(QApplication &app)
{
    // The application object switches the C library to the user's locale; the
    // reports print numbers with "%lf", which must always show a ".".
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    // The pages place many inputs at fixed pixel positions over their pictures;
    // they are laid out for a compact 8-point sans-serif dialog font.
    QFont font(QStringLiteral("Liberation Sans"), 8);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
}
