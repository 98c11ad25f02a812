#pragma once

#include <QStyledItemDelegate>

class TableView;

// Paints the rows of a TableView: section headers and footers, plain rows
// (picture, title, detail on the right, disclosure mark or delete button)
// with a separator under each, and the swipe buttons of an open row. Screens
// with cells of their own subclass it and paint their row in paintRow().
class TableCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit TableCellDelegate(QObject *parent = nullptr);

    void setRowHeight(int height) { m_rowHeight = height; }
    int rowHeight() const { return m_rowHeight; }
    void setSeparatorsShown(bool shown) { m_separators = shown; }
    // Left margin of a plain row's picture and title.
    void setContentInset(int inset) { m_inset = inset; }

    // Height of a row; rows of one height let the view skip measuring each.
    virtual int heightForRow(const QModelIndex &index) const;
    virtual bool rowsHaveOneHeight() const { return true; }

    // Where a row's accessory (the delete button) lies, inside the row's rectangle.
    static QRect accessoryRect(const QRect &row);
    // Where a row's switch is drawn, and the wider strip at the right that takes its taps.
    static QRect switchRect(const QRect &row);
    static QRect switchTapRect(const QRect &row);
    // An on/off switch: theme colour when on, outlined when off.
    static void paintSwitch(QPainter *painter, const QRect &rect, bool on);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // The table the delegate paints for (null before it is set on one).
    TableView *tableView() const { return m_view; }
    // A repaint of the table's rows, for pictures that arrive later.
    void updateRows() const;

    // Paints one row's content into rect (already moved left by the swipe).
    virtual void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const;
    virtual void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const;
    virtual void paintFooter(QPainter *painter, const QRect &rect, const QModelIndex &index) const;

private:
    friend class TableView;
    void setTableView(TableView *view) { m_view = view; }

    TableView *m_view = nullptr;
    int m_rowHeight = 44;
    int m_inset = 15;
    bool m_separators = true;
};
