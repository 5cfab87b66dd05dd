// A save or an export refused for its folder names the true reason first,
// whatever state the folder is in: a table of the states, each with the words
// the check gives, and the same words from every writer that asks it (the
// plot's DIF, text, comma text, WAV and workbook exports, the script file).
// Before, a plain file in the folder's place was "its folder … cannot be
// written (Permission denied)", the system's answer to a question about
// rights, asked before it was known to be a folder at all.

#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "math/scriptfile.h"
#include "plot/dataplot.h"
#include "fileio/filereplace.h"

namespace {

QString strerrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// While one lives, the process runs as the user nobody when it ran as root,
// to whom a folder's rights apply; the rights come back at its end.
class AsOrdinaryUser
{
public:
    AsOrdinaryUser() : switched(::geteuid() == 0 && ::setresuid(65534, 65534, 0) == 0) {}
    ~AsOrdinaryUser()
    {
        if (switched && ::setresuid(0, 0, 0) != 0)
            qFatal("the test cannot take its rights back");
    }
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    bool switched;
};

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class FolderRefusalTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void refusalNamesTheTrueReason_data();
    void refusalNamesTheTrueReason();

private:
    // Makes the folder for state below the test's folder; answers the target
    // folder, and in *blocker what stands in its way. Empty (the row skipped,
    // with why in *skip) when this system cannot make that state.
    QString makeState(const QString &state, QString *blocker, QString *skip);

    QTemporaryDir dir;
    QStringList mounted;
};

void FolderRefusalTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // (reached by the user nobody too)
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
}

void FolderRefusalTest::cleanup()
{
    for (const QString &point : mounted)
        ::umount2(QFile::encodeName(point).constData(), MNT_DETACH);
    mounted.clear();
}

void FolderRefusalTest::refusalNamesTheTrueReason_data()
{
    QTest::addColumn<QString>("state");
    // What the check says: %1 the folder, %2 what stands in its way; empty
    // for a folder that takes a new file.
    QTest::addColumn<QString>("refusal");
    // Why a write that the check lets through fails there; empty when it
    // is written.
    QTest::addColumn<QString>("failure");
    // Whether the folder's rights are a user's: as root, the test checks
    // them as the user nobody.
    QTest::addColumn<bool>("asUser");

    QTest::newRow("a folder that takes files") << "folder" << QString() << QString() << false;
    QTest::newRow("missing") << "missing" << "its folder %1 does not exist" << QString() << false;
    QTest::newRow("missing below a folder that cannot be written")
        << "missing below read-only" << "its folder %1 does not exist and cannot be made: %2 cannot be written ("
               + strerrorText(EACCES) + ")"
        << QString() << true;
    QTest::newRow("a path typed through a plain file")
        << "through a file" << "its folder %1 does not exist and cannot be made: %2 is not a folder" << QString()
        << false;
    QTest::newRow("a plain file in its place") << "file" << "its folder %1 is not a folder" << QString() << false;
    QTest::newRow("a plain file in its place, read-only")
        << "read-only file" << "its folder %1 is not a folder" << QString() << true;
    QTest::newRow("a plain file in its place, one its user may run")
        << "runnable file" << "its folder %1 is not a folder" << QString() << false;
    QTest::newRow("a link to a plain file") << "link to a file" << "its folder %1 is not a folder" << QString()
                                            << false;
    QTest::newRow("not writable") << "read-only" << "its folder %1 cannot be written (" + strerrorText(EACCES) + ")"
                                  << QString() << true;
    QTest::newRow("on a read-only file system")
        << "read-only file system" << "its folder %1 cannot be written (" + strerrorText(EROFS) + ")" << QString()
        << false;
    QTest::newRow("not writable, on a read-only file system")
        << "read-only, read-only file system" << "its folder %1 cannot be written (" + strerrorText(EROFS) + ")"
        << QString() << true;
    QTest::newRow("on a full file system") << "full" << QString() << strerrorText(ENOSPC) << false;
}

QString FolderRefusalTest::makeState(const QString &state, QString *blocker, QString *skip)
{
    const QString base = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    if (!QDir().mkpath(base))
        return QString();
    auto mount = [&](const char *options, unsigned long flags) {
        if (::mount("tmpfs", QFile::encodeName(base).constData(), "tmpfs", flags, options) != 0) {
            *skip = QStringLiteral("a small file system cannot be mounted here (%1)").arg(strerrorText(errno));
            return false;
        }
        mounted << base;
        return true;
    };
    const QString folder = base + QStringLiteral("/folder");
    const QByteArray name = QFile::encodeName(folder);
    auto plainFile = [&](mode_t mode) {
        return writeBytes(folder, "notes\n") && ::chmod(name.constData(), mode) == 0 ? folder : QString();
    };
    if (state == QLatin1String("folder"))
        return QDir().mkpath(folder) ? folder : QString();
    if (state == QLatin1String("read-only"))
        return QDir().mkpath(folder) && ::chmod(name.constData(), 0555) == 0 ? folder : QString();
    if (state == QLatin1String("missing"))
        return folder + QStringLiteral("/below");
    if (state == QLatin1String("missing below read-only")) {
        *blocker = folder;
        return QDir().mkpath(folder) && ::chmod(name.constData(), 0555) == 0 ? folder + QStringLiteral("/below")
                                                                            : QString();
    }
    if (state == QLatin1String("through a file")) {
        *blocker = folder;
        return plainFile(0644).isEmpty() ? QString() : folder + QStringLiteral("/below");
    }
    if (state == QLatin1String("file"))
        return plainFile(0644);
    if (state == QLatin1String("read-only file"))
        return plainFile(0444);
    if (state == QLatin1String("runnable file"))
        return plainFile(0755);
    if (state == QLatin1String("link to a file")) {
        const QString file = base + QStringLiteral("/notes.txt");
        return writeBytes(file, "notes\n") && QFile::link(file, folder) ? folder : QString();
    }
    if (state.endsWith(QLatin1String("read-only file system"))) {
        // The folder is the file system's top, made read-only once its rights
        // are set.
        if (!mount("size=64k", 0))
            return QString();
        const mode_t mode = state.startsWith(QLatin1String("read-only,")) ? 0555 : 0777;
        if (::chmod(QFile::encodeName(base).constData(), mode) != 0
            || ::mount("tmpfs", QFile::encodeName(base).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "") != 0)
            return QString();
        return base;
    }
    if (state == QLatin1String("full")) {
        if (!mount("size=16k", 0))
            return QString();
        QFile filler(base + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return QString();
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        return base;
    }
    return QString();
}

// For each state of the folder: the check's words, then every writer's. A
// refusal leaves nothing behind; a folder that takes files takes each file.
void FolderRefusalTest::refusalNamesTheTrueReason()
{
    QFETCH(QString, state);
    QFETCH(QString, refusal);
    QFETCH(QString, failure);
    QFETCH(bool, asUser);
    QString blocker, skip;
    const QString folder = makeState(state, &blocker, &skip);
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    QVERIFY2(!folder.isEmpty(), "the folder's state could not be made");
    const QString expected = QString(refusal)
                                 .replace(QLatin1String("%1"), QDir::toNativeSeparators(folder))
                                 .replace(QLatin1String("%2"), QDir::toNativeSeparators(blocker));
    const QString reason = expected.isEmpty() ? failure : expected;

    DataPlot plot(QStringLiteral("Plot"), QString(), QString(), QString());
    const QVector<double> x{0, 1, 2}, y{0.5, -0.25, 0.125};
    QCOMPARE(plot.addCurve(QStringLiteral("c"), x.size(), x.constData(), y.constData(), 0, 0), 0);
    plot.findChild<QDoubleSpinBox *>(QStringLiteral("horCalibrationSB"))->setValue(100);
    // Each writer, by the file it writes: whether it was written, and why not.
    const struct
    {
        const char *name;
        std::function<bool(const QString &, QString *)> write;
        bool sentence;   // *why is "Cannot write <path>:\n<reason>", else "<path>: <reason>"
    } writers[] = {
        {"out.dif", [&](const QString &p, QString *why) { return plot.exportData(p, 0, true, why); }, true},
        {"out.txt", [&](const QString &p, QString *why) { return plot.exportData(p, 0, true, why); }, true},
        {"comma.txt", [&](const QString &p, QString *why) { return plot.exportCsv(p, why); }, true},
        {"out.wav", [&](const QString &p, QString *why) { return plot.exportWavFile(p, 0, why); }, true},
        {"out.xls", [&](const QString &p, QString *why) { return plot.exportData(p, 0, true, why); }, true},
        {"script.ms",
         [](const QString &p, QString *why) { return ScriptFile::write(p, QStringLiteral("expr = x\n"), why); },
         false},
    };
    QStringList said;
    QString check;
    {
        std::optional<AsOrdinaryUser> user;
        if (asUser)
            user.emplace();
        check = folderRefusal(folder + QStringLiteral("/out.dif"));
        for (const auto &writer : writers) {
            const QString path = folder + QLatin1Char('/') + QLatin1String(writer.name);
            QString why;
            const bool written = writer.write(path, &why);
            const QString words = !written && writer.sentence && why.startsWith("Cannot write " + path + ":\n")
                                      ? why.mid(QStringLiteral("Cannot write %1:\n").arg(path).size())
                                  : !written && !writer.sentence && why.startsWith(QDir::toNativeSeparators(path) + ": ")
                                      ? why.mid(path.size() + 2)
                                      : why;
            said << QStringLiteral("%1: %2").arg(QLatin1String(writer.name), written ? QStringLiteral("written") : words);
        }
    }
    QCOMPARE(check, expected);
    QStringList wanted;
    for (const auto &writer : writers)
        wanted << QStringLiteral("%1: %2").arg(QLatin1String(writer.name),
                                               reason.isEmpty() ? QStringLiteral("written") : reason);
    QCOMPARE(said, wanted);
    // Nothing is left behind by a refused writer.
    if (!reason.isEmpty() && QFileInfo(folder).isDir())
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("out")), QStringList());
}

QTEST_MAIN(FolderRefusalTest)
#include "tst_folderrefusal.moc"
