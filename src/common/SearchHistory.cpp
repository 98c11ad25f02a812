#include "common/SearchHistory.h"

#include "common/core/UserDefaultsUtils.h"

#include <QJsonArray>

namespace {
const QString kKey = QStringLiteral("arrSearchHistory");
}

QStringList SearchHistory::afterSearch(const QStringList &history, const QString &term)
{
    QStringList out = history;
    out.removeAll(term);
    out.prepend(term);
    while (out.size() > kLimit)
        out.removeLast();
    return out;
}

QStringList SearchHistory::afterTap(const QStringList &history, int index)
{
    if (index < 0 || index >= history.size())
        return history;
    QStringList out = history;
    out.move(index, 0);
    return out;
}

QStringList SearchHistory::stored()
{
    QStringList out;
    for (const QJsonValue &entry : UserDefaultsUtils::valueWithKey(kKey).toArray())
        if (entry.isString())
            out.append(entry.toString());
    return out;
}

void SearchHistory::store(const QStringList &history)
{
    UserDefaultsUtils::saveValue(QJsonArray::fromStringList(history), kKey);
}
