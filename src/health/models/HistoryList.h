#pragma once

#include "health/models/HistoryEditor.h"
#include "health/models/HistoryEntry.h"

#include <QList>
#include <QString>
#include <optional>

// The rules of the health file's history lists, chosen by the list's title
// ("过敏史", "既往史", "慢病史"; "近期药物" only shows drug names): the codes
// that load and delete, the fields of date, name, code and description, the
// order (newest date first, then highest id), the texts of a section head,
// and which entries the patient may edit (those entered personally).
class HistoryList
{
public:
    enum class Kind { Allergy, Past, Chronic, Drug, Unknown };

    static Kind kindOf(const QString &title);
    // The editor's kind for the list's entries; none for the drugs or an unknown title.
    static std::optional<HistoryEditor::FromTag> fromTag(Kind kind);
    static QString loadCode(Kind kind);   // 101501, 101505, 101509
    static QString deleteCode(Kind kind); // 101504, 101508, 101512
    // The entry's fields of the kind, as sent.
    static QString date(const HistoryEntry &entry, Kind kind);
    static QString description(const HistoryEntry &entry, Kind kind);
    static std::optional<QString> code(const HistoryEntry &entry, Kind kind);

    static QList<HistoryEntry> sorted(const QList<HistoryEntry> &entries, Kind kind);
    // The chronic entries of one disease, in the same order.
    static QList<HistoryEntry> ofDisease(const QList<HistoryEntry> &entries, const QString &diseaseName);

    static QString dateText(const HistoryEntry &entry, Kind kind);        // or "暂无时间"
    static QString nameText(const HistoryEntry &entry, Kind kind);        // as sent
    static QString sourceText(const HistoryEntry &entry);                 // or "暂无来源信息"
    static QString descriptionText(const HistoryEntry &entry, Kind kind); // or "暂无描述"
    // Only the patient's own entries ("个人") may be edited or deleted.
    static bool maySwipe(const HistoryEntry &entry);
};
