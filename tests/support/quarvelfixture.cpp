#include "quarvelfixture.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <clocale>

namespace QuarvelFixture {

void prepareEnvironment()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

Quarvel &window()
{
    static Quarvel *shared = nullptr;
    if (!shared) {
        prepareEnvironment();
        shared = new Quarvel;
    }
    return *shared;
}

QStringList logLines()
{
    return window().ui.outputLog->toPlainText().split(QLatin1Char('\n'));
}

void clearLog()
{
    window().ui.outputLog->clear();
}

} // namespace QuarvelFixture
