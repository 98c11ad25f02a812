#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A layer over a whole view (or the whole window) that takes every touch
// while it is there: the common ground of alerts, sheets and busy
// indicators. Without a host it becomes a phone-sized window of its own.
class OverlayView : public QWidget
{
    Q_OBJECT
public:
    explicit OverlayView(QWidget *parent = nullptr);

    QWidget *host() const { return m_host; }

    // The key app window, else the active window, else none.
    static QWidget *defaultHost();

protected:
    void attachTo(QWidget *host);
    void setDimColor(const QColor &color)
    {
        m_dim = color;
        update();
    }

    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_host;
    QColor m_dim = Qt::transparent;
};
