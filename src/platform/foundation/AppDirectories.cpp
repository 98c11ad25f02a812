#include "platform/foundation/AppDirectories.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString &rootOverride()
{
    static QString value;
    return value;
}
}

QString AppDirectories::dataRoot()
{
    if (!rootOverride().isEmpty())
        return rootOverride();
    const QString env = qEnvironmentVariable("PATIENT_CLIENT_DATA_ROOT");
    if (!env.isEmpty())
        return QDir::cleanPath(QDir(env).absolutePath());
    QString root = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (root.isEmpty())
        root = QDir::homePath() + QStringLiteral("/.local/share/patient-client");
    return root;
}

QString AppDirectories::ensure(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

QString AppDirectories::documents()
{
    return dataRoot() + QStringLiteral("/Documents");
}

QString AppDirectories::library()
{
    return dataRoot() + QStringLiteral("/Library");
}

QString AppDirectories::caches()
{
    return library() + QStringLiteral("/Caches");
}

void AppDirectories::removeDocuments()
{
    const QString path = documents();
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // Remove the link itself, never what it points at.
        QFile::remove(path);
        return;
    }
    if (info.isDir())
        QDir(path).removeRecursively();   // does not descend into linked folders
}

void AppDirectories::setDataRootOverride(const QString &path)
{
    rootOverride() = path;
}
