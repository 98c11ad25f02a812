#pragma once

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
// chronic-disease tables, the form's texts per kind (fromTag 1 allergy,
// 2 past history, 3 chronic disease) and mode (editTag 1 add, 2 edit, 3 add
// a description to a named disease, 4 edit from that disease's list), the
// check before saving, and the save request.
class HistoryEntryForm
{
public:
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

    static Texts texts(int fromTag);
    static QString title(int fromTag, int editTag);
    static bool isEdit(int editTag) { return editTag == 2 || editTag == 4; }
    // The history list of the kind: its fields of an entry.
    static HistoryList::Kind kind(int fromTag);
    // The day of an entry's date as the list sent it ("2021-11-02", "2021/11/02 08:00:00",
    // "20211102", milliseconds, ...); none when it names no day.
    static std::optional<QDate> recordedDay(const QString &date);

    // The message of the first missing value, or a null text when the form may be sent.
    static QString missing(int fromTag, const Values &values);
    static Request request(int fromTag, int editTag, const QString &psnId, const Values &values,
                           const HistoryEntry &entry = {});
};
