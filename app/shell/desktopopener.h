#pragma once
// Opening a document or a link as the desktop does, with the program that
// opens it started here, as a shell starts one (StartedProgram): every
// signal with its default action and none blocked. The framework's desktop
// services start that program detached, with SIGPIPE ignored, and a browser
// or viewer started so would hand that on to everything it runs.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QUrl;

// Told why a started program failed after it had started (the desktop's
// opener found no program for the document's type, say): its own words.
using OpenFailure = std::function<void(const QString &reason)>;

struct OpenerCommand
{
    QString program;       // empty: nothing on this system opens it
    QStringList arguments; // the opener's own, before the document or link
};

// What opens url, chosen as the framework's desktop services choose: xdg-open
// on the PATH; else, for a link to a web page, the browser that
// DEFAULT_BROWSER or BROWSER names; else the desktop's own opener (kfmclient
// exec under KDE, gnome-open under GNOME); else the first found of
// google-chrome, firefox, mozilla and opera. Empty where none is found, and
// where the framework opens it without a program of this one (Windows, macOS).
OpenerCommand desktopOpener(const QUrl &url);

// Starts program with arguments and lets it go: in a session of its own, its
// input and output on the null device, neither stopped nor waited for when
// this program ends (it may be showing what the user asked for). False, with
// why in *error, when it could not be started. With failedLater, it is
// watched until it ends and failedLater hears why it failed, from its exit
// and the first line of its error output (from the event loop, so the caller
// may be gone by then: it must check).
bool startLetGo(const QString &program, const QStringList &arguments, QString *error,
                const OpenFailure &failedLater = OpenFailure());

// Opens url with its desktopOpener, watched (see startLetGo): a local file
// goes to it as its absolute path, anything else as its address. False, with
// why in *error, when nothing on this system opens it or it could not be
// started; where desktopOpener names no program at all, the framework's own
// route is taken instead (Windows, macOS).
bool openWithDesktop(const QUrl &url, QString *error, const OpenFailure &failedLater = OpenFailure());

// Takes the links the framework is asked to open (a web page or a mail
// address in the About page or a help page) to openWithDesktop while it
// lives; told hears why one could not be opened.
class DesktopLinkOpener : public QObject
{
    Q_OBJECT

public:
    DesktopLinkOpener(std::function<void(const QString &why)> told, QObject *parent = nullptr);
    ~DesktopLinkOpener() override;

public slots:
    void open(const QUrl &url);

private:
    std::function<void(const QString &why)> told;
};
