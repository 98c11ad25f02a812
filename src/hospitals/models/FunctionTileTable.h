#pragma once

#include "hospitals/models/HospitalText.h"
#include "hospitals/models/SingleHospitalFunc.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

// The tile table of one tile screen (tile code -> screen class name), its
// sign-in set and the tap dispatch the three tile screens share. Decides
// what a tap does; the screen then carries it out.
class FunctionTileTable
{
public:
    enum class Screen { SingleHospitalHome, MoreServices, RegionHome };

    struct Action
    {
        enum class Kind {
            Nothing,               // filler, unknown type, unusable web address
            NoData,                // "暂无数据" for 2 seconds
            SignIn,                // present the sign-in screen
            Open,                  // create className, set title/properties, push
            MedicationNoticeCheck, // ask 10040401 first, then open the notice or the reminder list
        };
        Kind kind = Kind::Nothing;
        QString className;
        bool setsTitle = false;
        QString title;
        QVariantMap properties;
        // Usage-statistics label recorded before anything else, when not empty.
        QString statisticsLabel;
        // The hospital and the person the medication notice check asks for.
        QString hosId;
        QString psnId;
    };

    // What a tap depends on besides its tile, as the screen reads it when the tap comes.
    struct Tap
    {
        QString psnId; // empty: nobody is signed in
        QString hosId; // the chosen hospital
        // The chosen hospital's parameters (KQConfigure::parameters()).
        QHash<QString, QString> parameters;

        bool signedIn() const { return !psnId.isEmpty(); }
    };

    using ScreenExists = std::function<bool(const QString &className)>;

    // Entries that depend on a per-hospital parameter are decided now, from parameters.
    FunctionTileTable(Screen screen, const QHash<QString, QString> &parameters);

    Screen screen() const { return m_screen; }
    // The class name of the entry; empty for an entry that names no screen and for no entry.
    QString entry(const QString &code) const { return m_entries.value(code); }
    bool hasEntry(const QString &code) const { return m_entries.contains(code); }
    int size() const { return int(m_entries.size()); }
    QStringList codes() const { return m_entries.keys(); }
    bool needsSignIn(const QString &code) const { return m_signIn.contains(code); }

    // The tap on tile. A screen class that exists() denies counts as a missing entry.
    Action dispatch(const SingleHospitalFunc &tile, const Tap &tap, const ScreenExists &exists) const;

    // The medication notice check's request (10040401, kind "2").
    static QJsonObject medicationNoticeArgs(const Action &check);
    // What the check opens with the hospital's notice: the notice when the
    // hospital asks for consent, otherwise the screen of the check.
    static Action afterMedicationNotice(const Action &check, const HospitalText &notice);

    static QString statisticsEvent() { return QStringLiteral("homeRegisterStart"); }
    static QString noDataMessage() { return QStringLiteral("暂无数据"); }
    static constexpr double kNoDataSeconds = 2.0;
    static bool isWebAddress(const QString &address);

private:
    void build(const QHash<QString, QString> &parameters);
    Action target(const SingleHospitalFunc &tile, const Tap &tap) const;

    Screen m_screen;
    QHash<QString, QString> m_entries;
    QSet<QString> m_signIn;
};
