#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QPushButton;

// A row of exclusive checkable buttons drawn as one segmented bar in the theme
// colour. Button i has id i in buttonGroup() and the object name "segment<i>".
class SegmentedControl : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList &titles, QWidget *parent = nullptr);

    QButtonGroup *buttonGroup() const { return m_group; }

private:
    QButtonGroup *m_group = nullptr;
};
