#pragma once
// A locale of the C library set for the whole test process while an object
// lives, as the application object sets the user's at start (LC_NUMERIC kept
// "C", as the program keeps it), then the one before given back. For tests
// that read text as a user's locale would have the program read it: under a
// Turkish one (tr_TR), 'I' does not lower to 'i'.
//
// A locale the machine has not installed is taken from the folder the build
// makes them in (QUARVEL_TEST_LOCALES, with localedef from Debian's package
// locales: see tests/CMakeLists.txt), named to the C library by LOCPATH while
// it is set; no root is needed. Header-only, for tests built on Qt Core alone.

#include <QByteArray>
#include <QFileInfo>
#include <QString>

#include <clocale>
#include <cstdlib>

class TestLocale
{
public:
    explicit TestLocale(const QByteArray &name) : before(std::setlocale(LC_ALL, nullptr))
    {
        if (!std::setlocale(LC_ALL, name.constData())) {
#ifdef QUARVEL_TEST_LOCALES
            const QByteArray made = QUARVEL_TEST_LOCALES;
            const QByteArray path = qgetenv("LOCPATH");
            const bool hadPath = qEnvironmentVariableIsSet("LOCPATH");
            qputenv("LOCPATH", made);
            const bool set = std::setlocale(LC_ALL, name.constData()) != nullptr;
            // (a locale once set stays loaded; the locales of the system
            // are found again for the one given back)
            if (hadPath)
                qputenv("LOCPATH", path);
            else
                qunsetenv("LOCPATH");
            if (!set)
                why_ = QStringLiteral("%1 is not installed, nor made by the build in %2 (localedef and the locale "
                                      "sources of the package locales make it)")
                           .arg(QString::fromLatin1(name), QString::fromLocal8Bit(made));
#else
            why_ = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(name));
#endif
        }
        std::setlocale(LC_NUMERIC, "C");
    }

    ~TestLocale() { std::setlocale(LC_ALL, before.constData()); }

    TestLocale(const TestLocale &) = delete;
    TestLocale &operator=(const TestLocale &) = delete;

    // Why the locale could not be set; empty once it is.
    QString why() const { return why_; }

private:
    QByteArray before;
    QString why_;
};
