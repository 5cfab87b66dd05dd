#include "quarvel.h"
#include "quarvelform.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <cstdarg>
#include <cstdio>

#include "calc/textformat.h"
#include "deferredcontent.h"
#include "logtext.h"
#include "numberboxguard.h"
#include "pages/bjt_sheet.h"
#include "paths.h"
#include "sidelists.h"
#include "taborder.h"
#include "wheelguard.h"
#include "windowfit.h"

// The embedded pictures are registered before anything else runs, as soon as the
// program's static objects are built.
static int registerResources()
{
    Q_INIT_RESOURCE(quarvel);
    return 1;
}
static const int resourcesRegistered = registerResources();


Quarvel::Quarvel(QWidget *parent)
    : QWidget(parent), form(std::make_unique<Ui::QuarvelClass>()), ui(*form)
{
    const QString appDir = Paths::appDir();

    // Before the form is built, so that its boxes follow the wheel rule from
    // their first polish (the program's other windows follow it too).
    WheelGuard::install();
    // Typed numbers are read as typed, or refused with a word, in every window.
    NumberBoxGuard::install();
    ui.setupUi(this);
    // Pictures and long texts of the pages wait until their page is shown.
    DeferredContent::install(this);
    // Before any tab signal is connected: wrapping pages changes tab indexes
    // for a moment.
    WindowFit::makePagesScrollable(this, ui.logStackedWidget, ui.outputLog);
    // Every page and every choice within the keyboard's reach: the side lists
    // take the focus and the arrow keys, and Tab walks each page's inputs as
    // the page lays them out (after the pages have their final parents).
    SideLists::install(this);
    TabOrder::install(this);
    pageStartupA();
    plotX = nullptr;
    plotY = nullptr;
    plotCount = 0;
    lm317ThermalResJA = 70.0;
    lm317ThermalResJC = 5.0;
    lm317HeatSinkRes = 26.0;
    pageStartupB();
    ui.outputLog->setStyleSheet(QStringLiteral("background-image: url(:/Quarvel/images/paper.png);"));
    pageStartupC();
    ui.outputLog->setContextMenuPolicy(Qt::CustomContextMenu);
    setUpLogPane(ui.outputLog);
    // The amplifier pages' notes wait for the number a box takes.
    AmplifierSheet(*this).followTyping(ui.bjtTabWidget);
    AmplifierSheet(*this).followTyping(ui.jfetTabWidget);
    // The photon page's wavelength, kept unrounded, goes back with the page
    // when a text typed on it is refused, like the figures its fields show.
    NumberBoxGuard::keepWithPage(
        ui.photWave, [this] { return photonWavelengthNm ? QVariant(*photonWavelengthNm) : QVariant(); },
        [this](const QVariant &nm) {
            photonWavelengthNm = nm.isValid() ? std::optional<double>(nm.toDouble()) : std::nullopt;
        });
    // So does the unregulated supply's transformer ratio, which the lock reads
    // the transformer from: a secondary typed while the ratio is locked unlocks
    // it and shows its own ratio, and the refused text's secondary given back
    // must find the locked transformer's ratio, not its own, to keep the lock.
    NumberBoxGuard::keepWithPage(
        ui.upwrTrasfRatio, [this] { return QVariant(ui.upwrTrasfRatio->text()); },
        [this](const QVariant &ratio) { ui.upwrTrasfRatio->setText(ratio.toString()); });

    makeConnections(1, 36);
    pageStartupD();
    makeConnections(37, 40);
    pageStartupE();
    makeConnections(41, 232);
    pageStartupF();
    makeConnections(233, 271);
    pageStartupG();
    mathToolsSetup();
    makeConnections(272, 279);
    logPrint("Current path: %s", appDir.toUtf8().constData());
    ui.logStackedWidget->hide();
    makeConnections(280, 287);
    pageStartupH();
    makeConnections(288, 294);
}

Quarvel::~Quarvel()
{
    pageShutdown();
    // The calculator's last points (16 bytes a point, up to 10^7 points).
    clearPlotPoints();
}

void Quarvel::emergencySave()
{
    pageShutdown();
}

namespace {
// One log line formatted printf-style, whole however long (no fixed buffer
// cuts it), and read as UTF-8; the pane bounds what it shows (logLineLimit).
QString formatLogLine(const char *fmt, va_list args)
{
    const std::string line = vformatText(fmt, args);
    return QString::fromUtf8(line.data(), static_cast<int>(line.size()));
}
} // namespace

void Quarvel::logPrint(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const QString text = formatLogLine(fmt, args);
    va_end(args);
    appendLogLine(text);
}

void Quarvel::logPrintLater(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    logQueue << formatLogLine(fmt, args);
    va_end(args);
    postLogFlush();
}

void Quarvel::appendLogLine(const QString &text)
{
    if (logChanging) {
        // Written from inside a change of the log (for instance by a message
        // raised while the new line is laid out): changing the text now would
        // pull the layout from under the change that is running.
        logQueue << text;
        postLogFlush();
        return;
    }
    if (!logQueue.isEmpty())
        flushLogQueue(); // lines keep the order in which they came
    writeLogLine(text);
}

void Quarvel::writeLogLine(const QString &text)
{
    logChanging = true;
    if (ui.logStackedWidget->isHidden())
        ui.logStackedWidget->show();
    appendToLogPane(ui.outputLog, text);
    logChanging = false;
}

bool Quarvel::flushLogQueue()
{
    if (logChanging)
        return false;
    QStringList lines;
    lines.swap(logQueue);
    // Lines raised while these are written wait for the next round.
    for (const QString &line : lines)
        writeLogLine(line);
    if (!logQueue.isEmpty())
        postLogFlush();
    return true;
}

void Quarvel::postLogFlush()
{
    if (logFlushPosted)
        return;
    logFlushPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            logFlushPosted = false;
            if (!flushLogQueue())
                postLogFlush();
        },
        Qt::QueuedConnection);
}

void Quarvel::logPrintLines(const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        logPrint("%s", line.c_str());
}
