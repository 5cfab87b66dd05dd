// pageshot: renders the main window with one of its pages brought to the front,
// so that a page can be looked at without clicking through the tabs.
//
//   pageshot <object-name> <out.png> [--page] [--evaluate]
//                                     (object-name "QuarvelClass": the start view;
//                                      --evaluate: after pressing Evaluate)
//   pageshot HeatSinkSelector|PackageSelection <out.png>   (the selection dialog as it opens)
//
// Every tab widget, stacked widget and tool box above the named object is turned
// to it; a tool box beside a stacked widget follows the stacked page. With
// --page only the named object is grabbed, otherwise the whole window.

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolBox>
#include <clocale>
#include <cstdio>

#include "appearance.h"
#include "dialogs/heatsinkselector.h"
#include "dialogs/packageselection.h"
#include "quarvel.h"
#include "bringtofront.h"
#include "quarvelform.h"

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: pageshot <object-name> <out.png> [--page] [--evaluate]\n");
        return 2;
    }
    QApplication app(argc, argv);
    setupApplication(app);

    Quarvel window;
    // A picture of a page is no session: the window's end keeps no script
    // (tests running beside this one read and write the kept script).
    struct ClearEditorAtEnd
    {
        Quarvel &window;
        ~ClearEditorAtEnd() { window.ui.calculatorEditor->clear(); }
    } clearEditorAtEnd{window};
    const QString name = QString::fromLocal8Bit(argv[1]);
    QScopedPointer<QDialog> dialog;
    if (name == QLatin1String("HeatSinkSelector"))
        dialog.reset(new HeatSinkSelector(&window));
    else if (name == QLatin1String("PackageSelection"))
        dialog.reset(new PackageSelection(&window));
    if (dialog) {
        dialog->show();
        int status = 0;
        QTimer::singleShot(300, [&]() {
            if (!dialog->grab().save(QString::fromLocal8Bit(argv[2]))) {
                std::fprintf(stderr, "pageshot: cannot write %s\n", argv[2]);
                status = 1;
            }
            app.quit();
        });
        app.exec();
        return status;
    }
    QWidget *target = name == QLatin1String("QuarvelClass") ? &window : window.findChild<QWidget *>(name);
    if (!target) {
        std::fprintf(stderr, "pageshot: no widget named %s\n", argv[1]);
        return 1;
    }
    bool pageOnly = false, evaluate = false;
    for (int i = 3; i < argc; ++i) {
        pageOnly = pageOnly || QByteArray(argv[i]) == "--page";
        evaluate = evaluate || QByteArray(argv[i]) == "--evaluate";
    }
    bringToFront(target);
    if (!target->isVisibleTo(&window)) {
        std::fprintf(stderr, "pageshot: %s cannot be brought to the front\n", argv[1]);
        return 1;
    }
    window.show();
    if (evaluate)
        QTimer::singleShot(100, window.ui.evaluatePB, &QPushButton::click);
    int status = 0;
    QTimer::singleShot(300, [&]() {
        const QPixmap shot = pageOnly ? target->grab() : window.grab();
        if (!shot.save(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "pageshot: cannot write %s\n", argv[2]);
            status = 1;
        }
        app.quit();
    });
    app.exec();
    return status;
}
