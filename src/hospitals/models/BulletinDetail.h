#pragma once

#include <QJsonValue>
#include <QString>
#include <QtGlobal>
#include <optional>

// One news bulletin in full (100402).
struct BulletinDetail
{
    QString title;
    qint64 createTime = 0;         // milliseconds since 1970, sent as a number or a text
    std::optional<QString> source; // absent: "未知"
    QString titleImg;
    QString content; // HTML

    // "yyyy-MM-dd" of createTime, the milliseconds cut off.
    QString createDay() const;
    // The source, or "未知" when the answer had none.
    QString sourceText() const;

    // No data is an empty bulletin; an answer that is no object is refused.
    static std::optional<BulletinDetail> from(const QJsonValue &answer);

    bool operator==(const BulletinDetail &) const = default;
};
