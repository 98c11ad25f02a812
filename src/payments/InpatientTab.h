#pragma once

#include <QJsonObject>
#include <QList>

// What the expense list keeps for one tab position: the last answer's result
// and paging block, and every page's month groups in arrival order (groups of
// different pages are never merged).
class InpatientTab
{
public:
    // True once the last paging block says every page is in. A page count of
    // 0 counts as one page, so an empty sheet is not asked for again and again.
    bool hasAllPages() const;
    // The page to ask for next (1 before any answer) and the lastDate to send with it.
    int nextPage() const;
    QString lastDate() const;

    // An answer's data: its result and pager replace the stored ones, its
    // months are appended.
    void absorb(const QJsonObject &data);

    const QList<QJsonObject> &months() const { return m_months; }
    bool hasPager() const { return m_hasPager; }

private:
    QJsonObject m_result;
    bool m_hasResult = false;
    QJsonObject m_pager;
    bool m_hasPager = false;
    bool m_withoutPager = false;
    QList<QJsonObject> m_months;
};
