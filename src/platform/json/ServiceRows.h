#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <optional>
#include <type_traits>
#include <utility>

// The rows of a list the app reads, an answer's or a stored one's, by one
// rule: an entry that is not an object, or that its row's reader refuses, is
// left out, so no list shows or stores a row made of nothing. A value that is
// not a list has no rows.
//
// A row's reader takes the entry's object: `static Row from(const QJsonObject &)`,
// or `static std::optional<Row> from(const QJsonObject &)` for a row that may
// be refused.
class ServiceRows
{
    template <class Result>
    struct Reading
    {
        using Row = Result;
        static constexpr bool mayRefuse = false;
    };
    template <class Result>
    struct Reading<std::optional<Result>>
    {
        using Row = Result;
        static constexpr bool mayRefuse = true;
    };
    template <class Reader>
    using ReadingOf = Reading<std::remove_cvref_t<std::invoke_result_t<Reader &, const QJsonObject &>>>;

public:
    // The entries that are objects, in order.
    static QList<QJsonObject> objects(const QJsonValue &list);

    // For the few lists whose entries are matched by their place (the n-th
    // answer to the n-th question, the first, second and third time): every
    // entry, one that is not an object as an empty one, so that the others
    // keep their places. They hold values, never rows of a list.
    static QList<QJsonObject> byPlace(const QJsonValue &list);

    // The rows read by Row::from, in order.
    template <class Row>
    static QList<Row> read(const QJsonValue &list)
    {
        using Result = decltype(Row::from(std::declval<const QJsonObject &>()));
        // Names the reader of an object, so a row read from anything else does not compile.
        Result (*const reader)(const QJsonObject &) = &Row::from;
        return read(list, reader);
    }

    // The rows read by a reader of the caller's (a gadget's mapper, a stored form).
    template <class Reader>
    static QList<typename ReadingOf<Reader>::Row> read(const QJsonValue &list, Reader &&reader)
    {
        QList<typename ReadingOf<Reader>::Row> rows;
        const QJsonArray entries = list.toArray();
        rows.reserve(entries.size());
        for (const QJsonValue &entry : entries) {
            if (!entry.isObject())
                continue;
            if constexpr (ReadingOf<Reader>::mayRefuse) {
                if (auto row = reader(entry.toObject()))
                    rows.append(std::move(*row));
            } else {
                rows.append(reader(entry.toObject()));
            }
        }
        return rows;
    }

    // For a list that one refused row voids whole: every object's row, or
    // nothing when the reader refuses one. Entries that are not objects are
    // left out all the same.
    template <class Reader>
    static std::optional<QList<typename ReadingOf<Reader>::Row>> readAllOrNone(const QJsonValue &list, Reader &&reader)
    {
        static_assert(ReadingOf<Reader>::mayRefuse, "a reader that refuses nothing reads every row");
        QList<typename ReadingOf<Reader>::Row> rows;
        const QJsonArray entries = list.toArray();
        rows.reserve(entries.size());
        for (const QJsonValue &entry : entries) {
            if (!entry.isObject())
                continue;
            auto row = reader(entry.toObject());
            if (!row)
                return std::nullopt;
            rows.append(std::move(*row));
        }
        return rows;
    }
};
