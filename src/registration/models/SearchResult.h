/*
 * A plain value holding one answer of the area-wide doctor search: the doctors found, the filter
 * groups of Search and the orders. Each field is exposed as a Qt property of the same name, so
 * meta-object code can reach it by name.
 */
#pragma once

#include "registration/models/DoctorWithHospital.h"
#include "registration/models/Order.h"
#include "registration/models/Search.h"

#include <QList>
#include <QMetaType>
#include <QString>

// Answer of the area-wide doctor search (300104).
class SearchResult
{
    Q_GADGET
    Q_CLASSINFO("optional", "*")
    Q_PROPERTY(QList<DoctorWithHospital> list MEMBER list)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString rowcount MEMBER rowcount)
    Q_PROPERTY(QList<Search> searchList MEMBER searchList)
    Q_PROPERTY(QList<Order> orderList MEMBER orderList)
public:
    bool operator==(const SearchResult &) const = default;

    QList<DoctorWithHospital> list;
    QString type;
    QString rowcount;
    QList<Search> searchList;
    QList<Order> orderList;
};
