#pragma once

#include <QStyledItemDelegate>

// A number of the number grid, painted: the number large, its time below
// ("08:00~08:30", or the slot's time description).
class ChooseNumberCollectionViewCell : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum Role { TimeRole = Qt::UserRole + 1 };

    explicit ChooseNumberCollectionViewCell(QObject *parent = nullptr);

    static QSize itemSize() { return QSize(100, 64); }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
