#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// Function code -> the model class its `data` is decoded into. Only codes
// read into a model stand here: every other code's `data` reaches its caller
// as parsed JSON, so a code read by a value's own reader needs no entry.
class ModelTable
{
public:
    // The table literal as written, duplicates included.
    static const QList<QPair<QString, QString>> &entries();
    static QHash<QString, QString> build();
};
