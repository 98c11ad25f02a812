#pragma once

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

// The thin load-progress line of a web page, along the bottom edge of a
// navigation bar: it grows with the load and goes once the load is complete.
class WebProgressBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 2;

    // The owner keeps the line while it is on no bar.
    explicit WebProgressBar(QWidget *owner);

    // Puts the line on the bar's bottom edge, across its whole width, and
    // keeps it there as the bar changes size.
    void attachTo(QWidget *bar);
    // Takes it off the bar, back to its owner, out of sight.
    void detach();
    QWidget *attachedBar() const { return m_bar; }

    // 0 to 1; with animated the line moves there briefly rather than at once.
    void setProgress(double progress, bool animated);
    double progress() const { return m_progress; }
    // Whether the line shows now: from the first progress until the load is complete.
    bool isRunning() const { return m_progress > 0.0 && m_progress < 1.0; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_bar;
    double m_progress = 0.0;
    double m_shown = 0.0;
    QVariantAnimation *m_animation = nullptr;
};
