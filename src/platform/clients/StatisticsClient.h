#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The usage-statistics client. Nothing leaves the machine: page views and
// events are kept in memory only, newest last, up to maxRecords().
class StatisticsClient
{
public:
    struct Settings
    {
        bool crashReportEnabled = false;
        QString channelId;
        int logStrategy = 0;
        int logSendInterval = 0;
        bool wifiOnly = true;
        int sessionResumeInterval = 30;
        QString appVersion;
    };

    struct Record
    {
        enum class Kind { PageBegin, PageEnd, Event, EventBegin, EventEnd };
        Kind kind;
        QString name;
        QString label;
        qint64 timeMSecs;
    };

    StatisticsClient() = default;
    static StatisticsClient &shared();

    void setSettings(const Settings &settings) { m_settings = settings; }
    Settings settings() const { return m_settings; }
    // An empty key leaves the client stopped; a stopped client records nothing.
    void startWithAppKey(const QString &appKey);
    bool isStarted() const { return m_started; }

    void beginLogPageView(const QString &pageName);
    void endLogPageView(const QString &pageName);
    void event(const QString &eventId, const QString &label = QString());
    void beginEvent(const QString &eventId, const QString &label = QString());
    void endEvent(const QString &eventId, const QString &label = QString());

    QList<Record> records() const { return m_records; }
    void clearRecords() { m_records.clear(); }
    static int maxRecords() { return 1000; }

private:
    void record(Record::Kind kind, const QString &name, const QString &label);

    Settings m_settings;
    bool m_started = false;
    QList<Record> m_records;
};
