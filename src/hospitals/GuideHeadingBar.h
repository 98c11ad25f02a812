#pragma once

#include <QString>
#include <QWidget>

// The white heading bar over a part of the guide's floor pane: a light line
// at its top, a darker one at its foot, and its title underlined in the
// theme colour.
class GuideHeadingBar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 30;

    explicit GuideHeadingBar(const QString &title, QWidget *parent = nullptr);
    QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
};
