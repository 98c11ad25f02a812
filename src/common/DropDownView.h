#pragma once

#include "platform/ui/Theme.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <QParallelAnimationGroup>

// A container that dims what lies under it and slides a content view down
// from its top edge, and back up. The content is lent: once hidden it goes
// back to its former parent (or stays a hidden child when it had none).
class DropDownView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
public:
    explicit DropDownView(QWidget *parent = nullptr);

    QWidget *contentView() const { return m_contentView; }
    QRect showFrame() const { return m_showFrame; }
    // Shown means showing or sliding down; hidden means hidden or sliding up.
    bool isContentShown() const { return m_contentView && m_shown; }

    void configWithContentView(QWidget *view);
    void showWithDuration(float seconds);
    void hideWithDuration(float seconds);
    // Hides the content when it is shown, else shows view.
    void actionWithDuration(float seconds, QWidget *view);
    // Hides the shown content over 0.3 s.
    void hide();

    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor &color);

    static QColor dimmedColor() { return Theme::dimColor(102); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect hiddenFrame() const;
    void animate(const QRect &contentTo, const QColor &backgroundTo, float seconds, bool hiding);
    void finishHiding();

    QPointer<QWidget> m_contentView;
    QPointer<QWidget> m_contentParent;
    QRect m_showFrame;
    QColor m_background = Qt::transparent;
    bool m_shown = false;
    QPointer<QParallelAnimationGroup> m_animation;
};
