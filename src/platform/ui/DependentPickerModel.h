#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Two columns where the second lists the entries of the group chosen in the
// first (an allergen kind and its allergens). Choosing another group reloads
// the second column, which keeps its row where the new group has it and
// otherwise falls back to the group's last entry.
class DependentPickerModel
{
public:
    using Group = QPair<QString, QStringList>;

    explicit DependentPickerModel(QList<Group> groups = {});

    int rowCount(int column) const;
    QString rowText(int column, int row) const;
    int selectedRow(int column) const;
    void select(int column, int row);

    QString selectedGroup() const { return rowText(0, m_first); }
    QString selectedEntry() const { return rowText(1, m_second); }

private:
    void clamp();

    QList<Group> m_groups;
    int m_first = 0;
    int m_second = 0;
};
