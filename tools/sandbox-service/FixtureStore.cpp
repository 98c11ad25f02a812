#include "sandbox-service/FixtureStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

FixtureStore::FixtureStore(QString folder) : m_folder(std::move(folder)) {}

FixtureStore::Lookup FixtureStore::answer(const QString &funcode, QJsonObject *out) const
{
    if (funcode.isEmpty() || funcode.size() > 16
        || !std::all_of(funcode.cbegin(), funcode.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return Lookup::Missing;
    QFile file(QDir(m_folder).filePath(funcode + QStringLiteral(".json")));
    if (!file.exists())
        return Lookup::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return Lookup::Broken;
    QByteArray text = file.readAll();
    if (!m_imagesBase.isEmpty())
        text.replace(QByteArrayLiteral("{{images}}"), m_imagesBase.toUtf8());
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject())
        return Lookup::Broken;
    if (out)
        *out = document.object();
    return Lookup::Found;
}
