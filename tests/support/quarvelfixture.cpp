#include "quarvelfixture.h"

#include <QLocale>
#include <QPlainTextEdit>
#include <QApplication>

#include "appearance.h"
#include "deferredcontent.h"
#include "quarvelform.h"

// Without the main window nothing else registers the embedded pictures.
// (Q_INIT_RESOURCE declares its function in the enclosing namespace.)
static void registerEmbeddedPictures()
{
    Q_INIT_RESOURCE(quarvel);
}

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

BareForm &bareForm()
{
    static BareForm *shared = nullptr;
    if (!shared) {
        prepareEnvironment();
        registerEmbeddedPictures();
        shared = new BareForm;
        // Kept for the program's life, like the form it built.
        static Ui::QuarvelClass form;
        form.setupUi(&shared->host);
        // As the window builds it: pictures and long texts wait for their page.
        DeferredContent::install(&shared->host);
    }
    return *shared;
}

} // namespace QuarvelFixture
