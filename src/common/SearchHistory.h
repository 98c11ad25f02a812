#pragma once

#include <QJsonValue>
#include <QStringList>

// A search's history of terms: newest first, no term twice, at most five.
// Each search keeps its own in a stored setting (the doctor search in
// "arrSearchHistory"); absent until the first search, an empty list once
// cleared.
class SearchHistory
{
public:
    static constexpr int kLimit = 5;

    // The history after searching term.
    static QStringList afterSearch(const QStringList &history, const QString &term);
    // The history after tapping the entry at index: it moves to the front.
    static QStringList afterTap(const QStringList &history, int index);

    static QStringList stored(const QString &key);
    static void store(const QStringList &history, const QString &key);
};
