#pragma once

#include "health/models/HistoryEditor.h"
#include "health/models/HistoryEntry.h"
#include "health/models/HistoryList.h"

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// The rules of the history entry editor: the built-in allergen and
// chronic-disease tables, the form's texts per kind and mode, the check
// before saving, and the save request.
class HistoryEntryForm
{
public:
    using FromTag = HistoryEditor::FromTag;
    using EditTag = HistoryEditor::EditTag;

    struct Allergen
    {
        QString code;
        QString name;
    };
    struct AllergenKind
    {
        QString type;
        QList<Allergen> details;
    };
    struct Texts
    {
        QString dateLabel;
        QString nameLabel;
        QString descriptionLabel;
        QString namePlaceholder;
        QString descriptionPlaceholder;
    };
    struct Request
    {
        QString funcode;
        QJsonObject args;
        bool systemCodeBeside = false;
    };
    struct Values
    {
        QString date; // "yyyy/MM/dd"
        QString name;
        QString description;
        QString chosenCode; // the allergen confirmed in the picker, if any
    };

    static const QList<AllergenKind> &allergens();
    static QStringList chronicKinds();
    // The code of a chronic-disease kind; none for a name outside the table.
    static std::optional<QString> chronicCode(const QString &name);

    static Texts texts(FromTag fromTag);
    static QString title(FromTag fromTag, EditTag editTag);
    // Edits save with the edit codes, adds with the add codes.
    static bool isEdit(EditTag editTag) { return editTag == EditTag::Edit || editTag == EditTag::EditInDisease; }
    // The history list of the kind: its fields of an entry.
    static HistoryList::Kind kind(FromTag fromTag);
    // The day of an entry's date as the list sent it ("2021-11-02", "2021/11/02 08:00:00",
    // "20211102", milliseconds, ...); none when it names no day.
    static std::optional<QDate> recordedDay(const QString &date);

    // The message of the first missing value, or a null text when the form may be sent.
    static QString missing(FromTag fromTag, const Values &values);
    static Request request(FromTag fromTag, EditTag editTag, const QString &psnId, const Values &values,
                           const HistoryEntry &entry = {});
};
