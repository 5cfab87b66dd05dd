#include "quarvelfixture.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QApplication>

#include "appearance.h"

namespace QuarvelFixture {

void prepareEnvironment()
{
    setupApplication(*qApp);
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
