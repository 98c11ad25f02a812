#pragma once

#include <QWidget>

class QLabel;

// A section header of the title and level grid: the section's title and,
// beside it, the chosen item's text (hidden where a screen does not use it).
// Full width, 35 points high.
class ChooseDocTitleOrHosLevelHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ChooseDocTitleOrHosLevelHeaderView(QWidget *parent = nullptr);

    QLabel *lblTitle() const { return m_lblTitle; }
    QLabel *lblSelectTitle() const { return m_lblSelectTitle; }
    QSize sizeHint() const override;

private:
    QLabel *m_lblTitle = nullptr;
    QLabel *m_lblSelectTitle = nullptr;
};
