#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// Function code -> model class name ("" hands `data` over as parsed JSON).
class ModelTable
{
public:
    // The table literal as written, duplicates included.
    static const QList<QPair<QString, QString>> &entries();
    static QHash<QString, QString> build();
};
