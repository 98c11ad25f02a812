#pragma once

#include <QJsonObject>
#include <QString>

// The default card the outpatient charge screens send, as the stored settings
// keep it. Its keys live here only. An absent value reads as a null text.
class ChargeCardChoice
{
public:
    static QString cardType();
    static QString cardTypeName();
    static QString cardNumber();
    // A type name is stored, even an empty one; without one no card was read.
    static bool hasTypeName();

    // The default card of the card list: type, name and number as the card
    // holds them; one it lacks leaves the settings.
    static void remember(const QJsonObject &card);
    // The charge list sends type "10" and no name or number when none is
    // stored, and keeps what it sent.
    static void keepListDefaults();

    // The key signing out removes with the person.
    static QString numberKey();
};
