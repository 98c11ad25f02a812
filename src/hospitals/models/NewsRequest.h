#pragma once

#include <QJsonObject>
#include <QString>

// Arguments of the news and information calls (100401, 100402, 100403) for
// the chosen hospital, an empty text when none is chosen; the request scope
// adds the system code.
class NewsRequest
{
public:
    static QJsonObject typeArgs(const QString &hosId, const QString &typeId);
    // A bulletin is asked for by its id under `titleId`.
    static QJsonObject detailArgs(const QString &hosId, int bulletinId);
};
