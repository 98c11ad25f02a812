/*
 * Lays two TableViews side by side on the cell colour, with no margins or spacing, splitting the
 * width by the given stretches, and re-emits each list's row taps with only the row number.
 */
#include "common/ListPairPanel.h"

#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QListView>

ListPairPanel::ListPairPanel(int leftStretch, int rightStretch, QWidget *parent) : QWidget(parent)
{
    Theme::fill(this, Theme::cellColor());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_left = new TableView(this);
    m_right = new TableView(this);
    row->addWidget(m_left, leftStretch);
    row->addWidget(m_right, rightStretch);
    // The section argument of rowTapped is dropped.
    connect(m_left, &TableView::rowTapped, this, [this](int, int row) { emit leftRowTapped(row); });
    connect(m_right, &TableView::rowTapped, this, [this](int, int row) { emit rightRowTapped(row); });
}

void ListPairPanel::refreshLeft()
{
    // Repainting the viewport redraws the rows without touching the model.
    m_left->listView()->viewport()->update();
}

void ListPairPanel::refreshRight()
{
    m_right->listView()->viewport()->update();
}

// The width is ignored.
int ListPairPanel::heightForWidth(int) const
{
    return kHeight;
}
