#include "payments/InpatientTab.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

#include <QJsonArray>

#include <limits>

bool InpatientTab::hasAllPages() const
{
    if (m_withoutPager)
        return true;
    if (!m_hasPager)
        return false;
    const int current = IntegerValue::of(m_pager.value(QStringLiteral("currentPage")));
    const int total = qMax(1, IntegerValue::of(m_pager.value(QStringLiteral("totalPages"))));
    return current >= total;
}

int InpatientTab::nextPage() const
{
    if (!m_hasPager)
        return 1;
    // A page below the first means none was read yet; the largest page has no next one to overflow into.
    const int current = IntegerValue::of(m_pager.value(QStringLiteral("currentPage")));
    return current < 1 ? 1 : (current == std::numeric_limits<int>::max() ? current : current + 1);
}

QString InpatientTab::lastDate() const
{
    // Sent back as it came; never null, so it goes as an empty text.
    const QString text = m_hasResult ? ServiceValue::text(m_result.value(QStringLiteral("lastDate"))) : QString();
    return text.isNull() ? QString(QLatin1String("")) : text;
}

void InpatientTab::absorb(const QJsonObject &data)
{
    const QJsonValue result = data.value(QStringLiteral("result"));
    m_hasResult = result.isObject();
    m_result = result.toObject();
    const QJsonValue pager = data.value(QStringLiteral("pager"));
    m_hasPager = pager.isObject();
    m_pager = pager.toObject();
    // An answer without paging cannot say which page follows: it is the last.
    m_withoutPager = !m_hasPager;
    for (const QJsonValue &month : m_result.value(QStringLiteral("monthList")).toArray()) {
        if (month.isObject())
            m_months.append(month.toObject());
    }
}
