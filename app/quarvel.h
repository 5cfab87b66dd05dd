#pragma once
// Quarvel: the main window. It owns the whole form, holds every calculator slot
// and the little data several of them share, and writes every report line into
// the log pane below the tabs.

#include <QMap>
#include <QList>
#include <QString>
#include <QWidget>

#include "ui_quarvel.h"
#include "app/libraryentry.h"
#include "calc/electronics/componentdata.h"

class QLabel;
class QDoubleSpinBox;
class QListWidgetItem;
class QPrinter;
class QTreeWidgetItem;
class Highlighter;

class Quarvel : public QWidget
{
    Q_OBJECT

public:
    explicit Quarvel(QWidget *parent = nullptr);
    ~Quarvel() override;

    // One report line, printf-style, at most 4095 bytes once formatted; read as
    // UTF-8. Shows the log pane when it is hidden.
    void logPrint(const char *fmt, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    // A resistance with its unit prefix chosen from pΩ to TΩ; fmt takes a double
    // and a string, for example "\tR1 = %7.3lf %s".
    void logPrintOhm(const char *fmt, double ohms);
    // 0..4: how many times v must be multiplied by 1000 before its printed
    // integer part is no longer zero (4 at most).
    int subUnitPrefixIndex(const char *fmt, double v);

    // Prints the log on the given printer (the "Print" item prints on the
    // default printer through this).
    void printLogOn(QPrinter *printer);

    // Saves what must not be lost (the math script) when the program is about to
    // end abnormally, for example on a fatal framework message.
    void emergencySave();

    // Reads the datasheet library index at path into the tree and libraryIndex,
    // libraryRoot and libraryReader; false (and a log line) when it cannot be read.
    bool libraryLoad(const QString &path);

    Ui_QuarvelClass ui;

public slots:
    void LogContextMenu(const QPoint &);
    void libraryItemClicked(QTreeWidgetItem *, int);
    void librarySearchItemClicked(QListWidgetItem *);
    void libraryExandAll();
    void libraryCollapseAll();
    void librarySearch();
    void libraryCheck();
    void libraryPdfInfo();
    void printLog();
    void hideLog();
    void showLog();

private:
    // Start-up steps of the pages, run by the constructor at fixed points
    // between the signal connections (see quarvel.cpp).
    void pageStartupA();
    void pageStartupB();
    void pageStartupC();
    void pageStartupD();
    void pageStartupE();
    void pageStartupF();
    void pageStartupG();
    void pageStartupH();
    void pageShutdown();
    // Makes the numbered signal connections first..last (connections.cpp).
    void makeConnections(int first, int last);

public:
    QWidget *exposedPage = nullptr;
    Highlighter *highlighter = nullptr;
    QList<ComponentData> peltierList;
    QList<ComponentData> rectifierList;
    QList<OpAmpData> opAmpList;
    double lm317ThermalResJA = 70.0;
    double lm317ThermalResJC = 5.0;
    double lm317HeatSinkRes = 26.0;
    unsigned paramCount = 0;
    QLabel *paramLabels[16] = {};
    QLabel *paramUnits[16] = {};
    QDoubleSpinBox *paramSpins[16] = {};
    QMap<int, LibraryEntry> libraryIndex;
    QString libraryRoot;
    QString libraryReader;
    double *plotX = nullptr;
    double *plotY = nullptr;
    int plotCount = 0;
};

// Number of characters before the first "." of v printed with fmt (the whole
// text when it has none); a minus sign counts.
int integerDigits(const char *fmt, double v);
// 0..4: how many times v must be divided by 1000 before fewer than 4 characters
// stand before its decimal point (4 at most).
int multipleUnitPrefixIndex(const char *fmt, double v);
