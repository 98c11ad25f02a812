#pragma once

#include "accounts/models/CardTypeRow.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// One hospital of 10020701 with the card types it offers.
struct HospitalCardTypes
{
    QString hosName;
    QList<CardTypeRow> cardList;

    static HospitalCardTypes from(const QJsonObject &hospital);

    bool operator==(const HospitalCardTypes &) const = default;
};
