#pragma once

#include <QWidget>

class TableView;

// The two lists a filter bar drops down side by side: a row of the left one
// chooses what the right one shows (districts and their hospitals, package
// categories and their sub-categories). The screen gives both their cells,
// models and names.
class ListPairPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 320;

    // The lists share the width leftStretch : rightStretch.
    ListPairPanel(int leftStretch, int rightStretch, QWidget *parent = nullptr);

    TableView *left() const { return m_left; }
    TableView *right() const { return m_right; }
    // Repaints the left list after its chosen row changed.
    void refreshLeft();
    void refreshRight();

    // Dropped down, the panel is kHeight high whatever its width.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

signals:
    void leftRowTapped(int row);
    void rightRowTapped(int row);

private:
    TableView *m_left = nullptr;
    TableView *m_right = nullptr;
};
