#pragma once

#include <QWidget>

class QPainter;

// The dashed rule of the expense sheets and dunning notices: 1 high across
// its width, dashes of 6 with gaps of 6, round caps.
class DashedRule : public QWidget
{
    Q_OBJECT
public:
    explicit DashedRule(QWidget *parent = nullptr);

    // The same rule painted at y across width.
    static void draw(QPainter *painter, int y, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
};
