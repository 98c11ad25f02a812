#pragma once

#include <QStringList>

class TableView;

// Every text a table's rows hold, under Qt's roles, the cells' own and the
// list's (a row's detail among them): what a person could read in it.
class TableTexts
{
public:
    static QStringList of(const TableView *table);
};
