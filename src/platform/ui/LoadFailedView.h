#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// Shown in place of what a load would have filled when no answer arrived:
// "加载失败，请检查网络后重试" and "重新加载", which asks for the load again.
class LoadFailedView : public QWidget
{
    Q_OBJECT
public:
    explicit LoadFailedView(QWidget *parent = nullptr);

    QLabel *label() const { return m_label; }
    QPushButton *reloadButton() const { return m_reloadButton; }

    // What it says: the failure's own words, or with none its own.
    void setFailureText(const QString &text);
    static QString defaultText();
    // The "重新加载" tapped last, while it lives: what it sends again may
    // fail again, and what says so keeps clear of it (Toast).
    static QPushButton *lastTappedReload();

    // Lies over the whole of its parent from now on, following its size;
    // while it is up, what the parent shows later (content a late answer
    // built) goes under it, so it is neither seen nor tapped. Overlays (a
    // toast, the busy indicator) stay over it.
    void coverParent();

signals:
    void reloadTapped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Going out of sight with the focus (its 重新加载 tapped), it takes the
    // focus along instead of handing it to the next control, which a key
    // would then press.
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *m_label = nullptr;
    QPushButton *m_reloadButton = nullptr;
};
