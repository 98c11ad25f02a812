#pragma once

#include <QRect>
#include <QWidget>

// The scanner's mask: everything outside the scan window dimmed, the window clear.
class OverLayerView : public QWidget
{
    Q_OBJECT
public:
    explicit OverLayerView(QWidget *parent = nullptr);

    void setScanWindow(const QRect &window);
    QRect scanWindow() const { return m_window; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect m_window;
};
