#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

class BarButtonItem;
class NavigationItem;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QToolButton;

// The bar at the top of a navigation stack: the top screen's title and items,
// and a back button labelled by the screen below (the arrow alone when that
// screen's back item has the title "").
class NavigationBar : public QWidget
{
    Q_OBJECT
public:
    explicit NavigationBar(QWidget *parent = nullptr);

    static int barHeight() { return 44; }
    static QString backArrowPath() { return QStringLiteral(":/images/back-arrow.svg"); }
    // Shown when the screen below has neither a title nor a back item.
    static QString defaultBackTitle() { return QStringLiteral("返回"); }

    void setItems(NavigationItem *top, NavigationItem *previous);

    QLabel *titleLabel() const { return m_title; }
    QToolButton *backButton();
    // The button shown for item, or nullptr when it is not shown (custom views have none).
    QAbstractButton *buttonForItem(const BarButtonItem *item) const;

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void clearSide(QHBoxLayout *side, const QList<QWidget *> &keep);
    void fillSide(QHBoxLayout *side, const QList<BarButtonItem *> &items);
    void layoutTitle();

    QLabel *m_title;
    QToolButton *m_back = nullptr;
    QWidget *m_leftBox;
    QWidget *m_rightBox;
    QHBoxLayout *m_left;
    QHBoxLayout *m_right;
    QHash<const BarButtonItem *, QAbstractButton *> m_buttons;
    QList<QPointer<QWidget>> m_customViews;
};
