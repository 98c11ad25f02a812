#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class TabBarItem;

// The row of tabs at the bottom of a tab bar controller: picture, title and
// badge per tab, the selected one in the tint colour.
class TabBar : public QWidget
{
    Q_OBJECT
public:
    explicit TabBar(QWidget *parent = nullptr);

    static int barHeight() { return 49; }

    void setItems(const QList<TabBarItem *> &items);
    int count() const { return int(m_items.size()); }
    TabBarItem *item(int index) const;
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor &color);

    QRect itemRect(int index) const;
    QString badgeValue(int index) const;

signals:
    void itemTapped(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QList<QPointer<TabBarItem>> m_items;
    int m_selected = -1;
    QColor m_tint;
};
