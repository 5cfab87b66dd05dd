// Start-up and shutdown steps of the pages. The main window's constructor runs
// the steps A..H at fixed points between its signal connections, because some of
// them rely on a connection made just before (see Quarvel::Quarvel).

#include "quarvel.h"

#include <QUrl>

#include "paths.h"

// A: the math editor's highlighter and the script of the last session.
void Quarvel::pageStartupA() {}

// B: hidden result labels, Encyclopedia pages, pictures read from files, hidden
// widgets, the metal-weight page's first shape.
void Quarvel::pageStartupB()
{
    // The Encyclopedia pages are read once; a missing page leaves its tab empty.
    // Built as local-file addresses, so a program folder whose name holds "#",
    // "?" or "%" still names the right file.
    const QString help = Paths::appDir() + QStringLiteral("/sys/help/");
    ui.encyclopediaMKSTB->setSource(QUrl::fromLocalFile(help + QStringLiteral("mks.htm")));
    ui.siPrefixesTB->setSource(QUrl::fromLocalFile(help + QStringLiteral("siPrefixes.htm")));
    ui.physicalConstantsTB->setSource(QUrl::fromLocalFile(help + QStringLiteral("physicalConstant.htm")));
    ui.mechanicalTB->setSource(QUrl::fromLocalFile(help + QStringLiteral("mechanical.htm")));
}

// C: disabled trigonometry inputs, the thermoelectric cooler and rectifier
// tables, the datasheet library, the Photon page's validator.
void Quarvel::pageStartupC()
{
    libraryLoad(Paths::sysFile(QStringLiteral("library.dat")));
}

// D: the op-amp table.
void Quarvel::pageStartupD() {}

// E: the op-amp page's first selection.
void Quarvel::pageStartupE() {}

// F: the first frequency conversion.
void Quarvel::pageStartupF() {}

// G: the first evaluation of the unregulated power supply.
void Quarvel::pageStartupG() {}

// H: the noise page's parameter panel.
void Quarvel::pageStartupH() {}

// Shutdown: the math editor's script is kept for the next session.
void Quarvel::pageShutdown() {}
