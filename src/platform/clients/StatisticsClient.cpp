/*
 * Each public logging call goes through record(). record() ignores calls until a non-empty app key
 * has started the client, and keeps a bounded in-memory list in which each entry is stamped with
 * the Clock time.
 */
#include "platform/clients/StatisticsClient.h"

#include "platform/foundation/Clock.h"

StatisticsClient &StatisticsClient::shared()
{
    static StatisticsClient client;
    return client;
}

void StatisticsClient::startWithAppKey(const QString &appKey)
{
    // Calling again with an empty key stops recording; records already kept stay.
    m_started = !appKey.isEmpty();
}

void StatisticsClient::beginLogPageView(const QString &pageName)
{
    record(Record::Kind::PageBegin, pageName, QString());
}

void StatisticsClient::endLogPageView(const QString &pageName)
{
    record(Record::Kind::PageEnd, pageName, QString());
}

void StatisticsClient::event(const QString &eventId, const QString &label)
{
    record(Record::Kind::Event, eventId, label);
}

void StatisticsClient::beginEvent(const QString &eventId, const QString &label)
{
    record(Record::Kind::EventBegin, eventId, label);
}

void StatisticsClient::endEvent(const QString &eventId, const QString &label)
{
    record(Record::Kind::EventEnd, eventId, label);
}

void StatisticsClient::record(Record::Kind kind, const QString &name, const QString &label)
{
    if (!m_started)
        return;
    // A long session must not grow without bound; the oldest records go first.
    if (m_records.size() >= maxRecords())
        m_records.removeFirst();
    m_records.append(Record{kind, name, label, Clock::nowMSecs()});
}
