#pragma once

#include <QString>

// The schemas the two local stores are created from, shipped as resources.
class StoreSchema
{
public:
    static QString messageStore();    // tables of "MessageSql.sqlite"
    static QString medicationStore(); // tables of "temp.db"
};
