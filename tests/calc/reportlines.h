#pragma once
// Report lines of the calculators as the tests compare them: UTF-8 strings
// turned into Qt strings, so that a failed comparison prints the text.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

inline QString qText(const std::string &s)
{
    return QString::fromUtf8(s.c_str());
}

inline QStringList qLines(const std::vector<std::string> &v)
{
    QStringList out;
    for (const std::string &s : v)
        out << qText(s);
    return out;
}
