#pragma once

#include <QList>
#include <QPair>
#include <algorithm>
#include <type_traits>

// Groups a list's elements by a key computed for each, keeping the groups in
// the order their keys first appear and each group's elements in list order.
template <typename T, typename KeyFn>
auto groupBy(const QList<T> &items, KeyFn keyOf)
    -> QList<QPair<std::decay_t<std::invoke_result_t<KeyFn, const T &>>, QList<T>>>
{
    using Key = std::decay_t<std::invoke_result_t<KeyFn, const T &>>;
    QList<QPair<Key, QList<T>>> groups;
    for (const T &item : items) {
        const Key key = keyOf(item);
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto &group) { return group.first == key; });
        if (it == groups.end())
            groups.append({key, QList<T>{item}});
        else
            it->second.append(item);
    }
    return groups;
}
