#pragma once

#include <QMargins>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QPushButton;

// A row of exclusive checkable buttons drawn as one segmented bar in the theme
// colour, its ends rounded. Button i has id i in buttonGroup() and the object
// name "segment<i>"; the first is chosen. A tap on a segment chooses it and is
// told as segmentTapped(i); setSelectedIndex() chooses without telling.
class SegmentedControl : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultHeight = 27;

    explicit SegmentedControl(const QStringList &titles, QWidget *parent = nullptr);

    // The segments' height, the room around the bar and the titles' size; the
    // control is as high as its segments and the room above and below them.
    void setMetrics(int segmentHeight, const QMargins &insets, int fontPixels = 14);

    QButtonGroup *buttonGroup() const { return m_group; }
    QPushButton *button(int index) const;
    int count() const;
    int selectedIndex() const;
    void setSelectedIndex(int index);

signals:
    void segmentTapped(int index);

private:
    QButtonGroup *m_group = nullptr;
};
