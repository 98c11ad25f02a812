#pragma once

#include <QJsonValue>
#include <QStringList>

// The doctor search's history of terms: newest first, no term twice, at
// most five. Kept in the stored setting "arrSearchHistory"; absent until
// the first search, an empty list once cleared.
class SearchHistory
{
public:
    static constexpr int kLimit = 5;

    // The history after searching term.
    static QStringList afterSearch(const QStringList &history, const QString &term);
    // The history after tapping the entry at index: it moves to the front.
    static QStringList afterTap(const QStringList &history, int index);

    static QStringList stored();
    static void store(const QStringList &history);
};
