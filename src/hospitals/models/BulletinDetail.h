#pragma once

#include <QJsonValue>
#include <QString>
#include <QtGlobal>
#include <optional>

struct AskedRecord;

// One news bulletin in full (100402).
struct BulletinDetail
{
    QString title;
    std::optional<qint64> createTime; // milliseconds since 1970, sent as a number or a text; none unreadable
    std::optional<QString> source;    // absent: "未知"
    QString titleImg;
    QString content; // HTML

    // "yyyy-MM-dd" of createTime, the milliseconds cut off; empty without one.
    QString createDay() const;
    // The source, or "未知" when the answer had none.
    QString sourceText() const;

    // The item asked: an answer that is no object (no data too), or whose
    // title is not the one its opener's row showed (asked's "title"; the
    // answer names no item), is refused.
    static std::optional<BulletinDetail> from(const QJsonValue &answer, const AskedRecord &asked);

    bool operator==(const BulletinDetail &) const = default;
};
