#pragma once
// What a printout holds, read back from its PDF with poppler's tools.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace Printout {

// The tool's standard output; false in ok when it could not run or failed.
inline QString run(const QString &program, const QStringList &args, bool *ok = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool done = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return done ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The text of every sheet, in reading order; false in ok when it was not read.
inline QString text(const QString &pdf, bool *ok = nullptr)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, ok);
}

// The text of one sheet (counted from 1); false in ok when it was not read.
inline QString sheetText(const QString &pdf, int number, bool *ok = nullptr)
{
    const QString n = QString::number(number);
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pdf, QStringLiteral("-")},
               ok);
}

// The number of sheets, or 0 when the file is not read.
inline int sheets(const QString &pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// One sheet (counted from 1) as a colour picture at the resolution.
inline QImage sheet(const QString &pdf, int number, int dpi)
{
    const QString prefix = pdf + QStringLiteral("-sheet%1-%2").arg(number).arg(dpi);
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                     QString::number(number), QStringLiteral("-l"), QString::number(number),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".ppm")).convertToFormat(QImage::Format_RGB32);
}

// The first of the words that the printed text does not hold in their order
// (each a whole word, the breaks of lines and sheets aside), or "" when it
// holds them all.
inline QString firstWordNotPrinted(const QStringList &words, const QString &printed)
{
    const QStringList got = printed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    int at = 0;
    for (const QString &word : words) {
        while (at < got.size() && got.at(at) != word)
            ++at;
        if (at == got.size())
            return word;
        ++at;
    }
    return QString();
}

// The words of a text, split at white space.
inline QStringList words(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace Printout
