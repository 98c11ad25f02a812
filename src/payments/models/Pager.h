/*
 * Describes the paging block of the inpatient answers as a Q_GADGET, so its ten text properties
 * are reachable by name through Qt's meta-object system. Every value stays text; readers turn
 * currentPage or totalPages into numbers themselves.
 */
#pragma once

#include <QMetaType>
#include <QString>

// Paging block of the inpatient answers.
class Pager
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QString endNum MEMBER endNum)
    Q_PROPERTY(QString pageSize MEMBER pageSize)
    Q_PROPERTY(QString previousPage MEMBER previousPage)
    Q_PROPERTY(QString currentPage MEMBER currentPage)
    Q_PROPERTY(QString totalPages MEMBER totalPages)
    Q_PROPERTY(QString hasNextPage MEMBER hasNextPage)
    Q_PROPERTY(QString nextPage MEMBER nextPage)
    Q_PROPERTY(QString totalRows MEMBER totalRows)
    Q_PROPERTY(QString hasPreviousPage MEMBER hasPreviousPage)
    Q_PROPERTY(QString startNum MEMBER startNum)
public:
    // Defaulted equality compares all ten fields, letting the pages and answers that hold a Pager
    // compare with ==.
    bool operator==(const Pager &) const = default;

    QString endNum;
    QString pageSize;
    QString previousPage;
    QString currentPage;
    QString totalPages;
    QString hasNextPage;
    QString nextPage;
    QString totalRows;
    QString hasPreviousPage;
    QString startNum;
};
