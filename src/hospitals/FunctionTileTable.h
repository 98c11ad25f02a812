#pragma once

#include "hospitals/models/SingleHospitalFunc.h"

#include <QHash>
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
    };

    using ScreenExists = std::function<bool(const QString &className)>;

    // Entries that depend on a per-hospital parameter are decided now.
    explicit FunctionTileTable(Screen screen);

    Screen screen() const { return m_screen; }
    // The class name of the entry; empty for an entry that names no screen and for no entry.
    QString entry(const QString &code) const { return m_entries.value(code); }
    bool hasEntry(const QString &code) const { return m_entries.contains(code); }
    int size() const { return int(m_entries.size()); }
    QStringList codes() const { return m_entries.keys(); }
    bool needsSignIn(const QString &code) const { return m_signIn.contains(code); }

    // The tap on tile. A screen class that exists() denies counts as a missing entry.
    Action dispatch(const SingleHospitalFunc &tile, bool signedIn, const ScreenExists &exists) const;

    static QString statisticsEvent() { return QStringLiteral("homeRegisterStart"); }
    static QString noDataMessage() { return QStringLiteral("暂无数据"); }
    static constexpr double kNoDataSeconds = 2.0;
    static bool isWebAddress(const QString &address);

private:
    void build();
    Action target(const SingleHospitalFunc &tile) const;

    Screen m_screen;
    QHash<QString, QString> m_entries;
    QSet<QString> m_signIn;
};
