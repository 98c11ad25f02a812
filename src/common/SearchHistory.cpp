/*
 * Pure list transforms of a search history, plus loading and saving it by key through user
 * defaults.
 */
#include "common/SearchHistory.h"

#include "core/UserDefaultsUtils.h"

#include <QJsonArray>

QStringList SearchHistory::afterSearch(const QStringList &history, const QString &term)
{
    QStringList out = history;
    // Removing every copy first keeps the term once, at the front; a sixth new term drops the
    // oldest.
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

QStringList SearchHistory::stored(const QString &key)
{
    return UserDefaultsUtils::textsWithKey(key);
}

void SearchHistory::store(const QStringList &history, const QString &key)
{
    UserDefaultsUtils::saveValue(QJsonArray::fromStringList(history), key);
}
