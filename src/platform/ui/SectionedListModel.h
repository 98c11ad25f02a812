#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QSet>

// A list model of sections laid out flat for one column view: each section
// is an optional header row, its rows (none while it is collapsed) and an
// optional footer row. Subclasses say what the sections hold; this class
// keeps the flat positions and the collapsed sections.
class SectionedListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum class Kind { Row, Header, Footer };
    enum Role {
        KindRole = Qt::UserRole + 1000, // int(Kind)
        SectionRole,
        RowRole,
        CollapsedRole, // headers: whether their section is collapsed
        DetailRole,    // a row's second text, shown on the right
        AccessoryRole, // int(Accessory)
    };
    // A Switch shows the row's Qt::CheckStateRole; a tap on it is an accessory tap.
    enum class Accessory { None, Disclosure, DeleteButton, Switch };

    struct Position
    {
        Kind kind = Kind::Row;
        int section = -1;
        int row = -1;
        bool isValid() const { return section >= 0; }
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    virtual int sectionCount() const = 0;
    virtual int rowsInSection(int section) const = 0;
    virtual QString headerText(int section) const;
    virtual QString footerText(int section) const;
    // What a row shows under a role (display, decoration, detail, accessory and the cell's own roles).
    virtual QVariant rowData(int section, int row, int role) const = 0;
    // No sections any more.
    virtual void clear() = 0;

    Position position(int flatRow) const;
    // The flat row of a section's row, or -1 when it is not shown (collapsed).
    int flatRow(int section, int row) const;
    QModelIndex indexOf(int section, int row) const { return index(flatRow(section, row)); }
    // Rows of every section, shown or collapsed, without headers and footers.
    int itemCount() const;
    // True when every flat row is a plain row (the view may then size rows alike).
    bool onlyRows() const;

    bool isCollapsed(int section) const { return m_collapsed.contains(section); }
    void setCollapsed(int section, bool collapsed);
    void toggleCollapsed(int section) { setCollapsed(section, !isCollapsed(section)); }

protected:
    // Subclasses call this after changing their sections wholesale; a new
    // list starts with every section open.
    void resetLayout(bool keepCollapsed = false);
    // Subclasses call these around adding rows at the end of the last section.
    void beginAppendRows(int count);
    void endAppendRows();
    // Subclasses call this after changing one row's content.
    void rowChanged(int section, int row);

private:
    void rebuild();

    QList<Position> m_flat;
    QSet<int> m_collapsed;
    int m_items = 0;
    int m_appending = 0;
};
