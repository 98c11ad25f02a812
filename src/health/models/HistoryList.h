#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// The rules of the health file's history lists, chosen by the list's title
// ("过敏史", "既往史", "慢病史"; "近期药物" only shows drug names): the codes
// that load and delete, the keys of date, name, source and description, the
// order (newest date first, then highest id), the texts of a section head,
// and which entries the patient may edit (those entered personally).
class HistoryList
{
public:
    enum class Kind { Allergy, Past, Chronic, Drug, Unknown };

    static Kind kindOf(const QString &title);
    // 1 allergy, 2 past history, 3 chronic disease: the editor's fromTag.
    static int fromTag(Kind kind);
    static QString loadCode(Kind kind);   // 101501, 101505, 101509
    static QString deleteCode(Kind kind); // 101504, 101508, 101512
    static QString dateKey(Kind kind);
    static QString nameKey(Kind kind);
    static QString descriptionKey(Kind kind);

    static QList<QJsonObject> sorted(const QJsonArray &entries, Kind kind);
    // The chronic entries of one disease, in the same order.
    static QList<QJsonObject> ofDisease(const QJsonArray &entries, const QString &diseaseName);

    static QString dateText(const QJsonObject &entry, Kind kind); // or "暂无时间"
    static QString nameText(const QJsonObject &entry, Kind kind);
    static QString sourceText(const QJsonObject &entry);                 // or "暂无来源信息"
    static QString descriptionText(const QJsonObject &entry, Kind kind); // or "暂无描述"
    // Only the patient's own entries ("个人") may be edited or deleted.
    static bool maySwipe(const QJsonObject &entry);
};
