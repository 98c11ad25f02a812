/*
 * Derives every app folder from one data root, chosen by a test override first, then
 * PATIENT_CLIENT_DATA_ROOT, then the platform app-data location. makePath creates missing folders
 * owner-only. For paths inside the root, it also removes group and other access from each folder
 * up to the root.
 */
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
    // An empty standard location falls back to a fixed folder under the home directory.
    if (root.isEmpty())
        root = QDir::homePath() + QStringLiteral("/.local/share/patient-client");
    return root;
}

QString AppDirectories::ensure(const QString &path)
{
    makePath(path);
    return path;
}

bool AppDirectories::makePath(const QString &path)
{
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QString target = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    // Walks up to the first existing folder and collects the missing ones, outermost first; for
    // example, root/a/b with only root present gives root/a, then root/a/b.
    for (QString at = target; !QFileInfo::exists(at);) {
        missing.prepend(at);
        const QString up = QFileInfo(at).absolutePath();
        if (up == at)
            break;
        at = up;
    }
    for (const QString &folder : std::as_const(missing)) {
        // A folder that another process created meanwhile still counts as success.
        if (!QDir().mkdir(folder, ownerOnly) && !QFileInfo(folder).isDir())
            return false;
    }
    // Tighten the folders from the root down to path, never anything above the root.
    const QString root = QDir::cleanPath(QDir(dataRoot()).absolutePath());
    if (target == root || target.startsWith(root + u'/')) {
        for (QString at = target;; at = QFileInfo(at).absolutePath()) {
            const QFileInfo info(at);
            constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                  | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            // Symlinks are skipped so that the permissions of a link's target elsewhere are left
            // unchanged.
            if (info.isDir() && !info.isSymLink() && (info.permissions() & others))
                QFile::setPermissions(at, ownerOnly);
            // The length check also ends the walk if it ever reaches a path no longer than the
            // root.
            if (at == root || at.size() <= root.size())
                break;
        }
    }
    return QFileInfo(target).isDir();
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
    // isSymLink describes the link itself, so a link to a folder is caught here before isDir would
    // follow it.
    if (info.isSymLink()) {
        // Remove the link itself, never what it points at.
        QFile::remove(path);
        return;
    }
    if (info.isDir())
        QDir(path).removeRecursively(); // does not descend into linked folders
}

void AppDirectories::setDataRootOverride(const QString &path)
{
    rootOverride() = path;
}
