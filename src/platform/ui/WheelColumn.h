#pragma once

#include <QListWidget>
#include <QTimer>

// One turning wheel of a picker: the chosen row stands in a band across the
// middle, the first and the last row can reach it, and the wheel comes to
// rest on a whole row. A tap on a row, a drag or the mouse wheel turns it;
// the row that comes to rest in the band becomes the current row.
class WheelColumn : public QListWidget
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 36;
    static constexpr int kVisibleRows = 5;

    explicit WheelColumn(QWidget *parent = nullptr);

    // Turns the wheel so that row stands in the band (without choosing it).
    void centreRow(int row);
    // The row standing in the band now.
    int rowInBand() const;

protected:
    void updateGeometries() override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    int padding() const;
    void comeToRest();

    QTimer m_rest;
    bool m_dragging = false;
    bool m_pressed = false;
    int m_pressY = 0;
    int m_pressValue = 0;
};
