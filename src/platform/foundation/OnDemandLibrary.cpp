/*
 * Opens a library lazily on the first resolve, searching a fixed list of paths, and remembers the
 * outcome as either a loaded QLibrary or an error text. Every later resolve reuses that outcome,
 * and only the first failure is logged, under the caller's purpose.
 */
#include "platform/foundation/OnDemandLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>
#include <memory>

namespace {
QString &buildFolderSetting()
{
    static QString folder;
    return folder;
}
} // namespace

OnDemandLibrary::OnDemandLibrary(const QString &fileName, const char *purpose)
    : m_fileName(fileName), m_purpose(purpose)
{ }

// The library stays loaded (PreventUnloadHint): objects it made may outlive this.
OnDemandLibrary::~OnDemandLibrary()
{
    delete m_library;
}

QStringList OnDemandLibrary::candidates() const
{
    const QString appDir = QCoreApplication::applicationDirPath();
    QStringList paths{appDir + u'/' + m_fileName, appDir + QLatin1String("/../lib/patient-client/") + m_fileName};
    if (!buildFolder().isEmpty())
        paths << buildFolder() + u'/' + m_fileName;
    return paths;
}

void OnDemandLibrary::setBuildFolder(const QString &folder)
{
    // Process-wide and shared by every loader; it affects only libraries not yet tried.
    buildFolderSetting() = folder;
}

QString OnDemandLibrary::buildFolder()
{
    return buildFolderSetting();
}

bool OnDemandLibrary::isLoaded() const
{
    return m_library && m_library->isLoaded();
}

QFunctionPointer OnDemandLibrary::resolve(const char *symbol, QString *error)
{
    if (!m_tried) {
        // Set before the search, so a failed load is never retried.
        m_tried = true;
        QString path;
        for (const QString &candidate : candidates()) {
            if (QFileInfo::exists(candidate)) {
                path = candidate;
                // The first existing path is taken even if it then fails to load; later candidates
                // are not tried.
                break;
            }
        }
        if (path.isEmpty()) {
            m_error = QStringLiteral("%1 not found").arg(m_fileName);
        } else {
            auto library = std::make_unique<QLibrary>(path);
            library->setLoadHints(QLibrary::PreventUnloadHint);
            if (library->load())
                m_library = library.release();
            else
                m_error = library->errorString();
        }
    }
    QFunctionPointer function = m_library ? m_library->resolve(symbol) : nullptr;
    // QLibrary names no reason for a missing function.
    const QString reason = function    ? QString()
                           : m_library ? QStringLiteral("%1 has no %2").arg(m_fileName, QLatin1String(symbol))
                                       : m_error;
    // A screen may ask again and again (the map whenever it locates, a scanner
    // for every frame): said once.
    if (!function && !m_warned) {
        m_warned = true;
        qWarning("%s unavailable: %s", m_purpose, qPrintable(reason));
    }
    // The reason is handed back on every call, even after the warning has stopped.
    if (error)
        *error = reason;
    return function;
}
