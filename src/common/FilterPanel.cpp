/*
 * Builds the filter panel: a scrolling grid laid out by RkCollectionViewLayout, above a button
 * area of fixed height. setSections rebuilds the grid as a header per section followed by one item
 * per option. It keeps the section, its header and its items in m_sections. select, selected,
 * items and header all read that list by section index, and each item's click calls select with
 * its own section and option.
 */
#include "common/FilterPanel.h"

#include "common/ChooseDocTitleOrHosLevelCollectionViewCell.h"
#include "common/ChooseDocTitleOrHosLevelHeaderView.h"
#include "common/RkCollectionViewLayout.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

FilterPanel::FilterPanel(Buttons buttons, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("filterPanel"));
    Theme::fill(this, Theme::cellColor());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Resizable with no horizontal bar, the grid takes the viewport's width and grows only in
    // height, scrolling when the panel is shorter than its preferred height.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid = new QWidget;
    m_grid->setObjectName(QStringLiteral("collectionView"));
    Theme::fill(m_grid, Theme::cellColor());
    m_gridLayout = new RkCollectionViewLayout(m_grid);
    m_scroll->setWidget(m_grid);
    column->addWidget(m_scroll, 1);

    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("viewSure"));
    area->setFixedHeight(kButtonAreaHeight);
    auto *row = new QHBoxLayout(area);
    row->setContentsMargins(15, 8, 15, 8);
    row->setSpacing(15);
    if (buttons == Buttons::CancelAndConfirm) {
        m_cancelButton = new QPushButton(QStringLiteral("取消"), area);
        m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
        Theme::setButtonStyle(m_cancelButton, ButtonStyle::Bordered, TextStyle::Lead);
        m_cancelButton->setMinimumHeight(40);
        row->addWidget(m_cancelButton);
        connect(m_cancelButton, &QPushButton::clicked, this, &FilterPanel::cancelled);
    }
    m_confirmButton = new QPushButton(QStringLiteral("确定"), area);
    m_confirmButton->setObjectName(QStringLiteral("sureButton"));
    Theme::setButtonStyle(m_confirmButton, ButtonStyle::Filled, TextStyle::Lead);
    m_confirmButton->setMinimumHeight(40);
    row->addWidget(m_confirmButton);
    connect(m_confirmButton, &QPushButton::clicked, this, &FilterPanel::confirmed);
    column->addWidget(area);
}

void FilterPanel::setSections(const QList<Section> &sections)
{
    // A layout keeps its sections once started: the grid starts afresh.
    while (QLayoutItem *item = m_gridLayout->takeAt(0)) {
        // Deleting each widget removes the old headers and options; the pointers kept in
        // m_sections become null, and the list is cleared just below.
        delete item->widget();
        delete item;
    }
    delete m_gridLayout;
    m_gridLayout = new RkCollectionViewLayout(m_grid);
    m_sections.clear();
    for (int s = 0; s < sections.size(); ++s) {
        Built built;
        built.section = sections.at(s);
        built.header = new ChooseDocTitleOrHosLevelHeaderView(m_grid);
        built.header->lblTitle()->setText(built.section.title);
        built.header->lblSelectTitle()->setVisible(built.section.showsChoice);
        m_gridLayout->addSection(built.header, QMargins(5, 5, 5, 5));
        for (int i = 0; i < built.section.options.size(); ++i) {
            auto *item = new ChooseDocTitleOrHosLevelCollectionViewCell(built.section.options.at(i), m_grid);
            // The indexes are captured by value, so each item always selects its own place,
            // whatever sections are added after it.
            connect(item, &QPushButton::clicked, this, [this, s, i] { select(s, i); });
            m_gridLayout->addWidget(item);
            built.items.append(item);
        }
        m_sections.append(built);
        // Each section starts with its first option chosen; a section with no options has none
        // chosen, since select turns down option 0 there.
        select(s, 0);
    }
    updateGeometry();
}

void FilterPanel::select(int section, int option)
{
    if (section < 0 || section >= m_sections.size())
        return;
    const Built &built = m_sections.at(section);
    if (option < 0 || option >= built.items.size())
        return;
    // A chosen option stays chosen when tapped again.
    for (int i = 0; i < built.items.size(); ++i)
        if (built.items.at(i))
            built.items.at(i)->setSelected(i == option);
    if (built.header)
        built.header->lblSelectTitle()->setText(built.section.options.at(option));
}

int FilterPanel::selected(int section) const
{
    if (section < 0 || section >= m_sections.size())
        return -1;
    const auto &items = m_sections.at(section).items;
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i) && items.at(i)->isSelected())
            return i;
    return -1;
}

QList<ChooseDocTitleOrHosLevelCollectionViewCell *> FilterPanel::items(int section) const
{
    QList<ChooseDocTitleOrHosLevelCollectionViewCell *> out;
    if (section < 0 || section >= m_sections.size())
        return out;
    for (const auto &item : m_sections.at(section).items)
        out.append(item.data());
    return out;
}

ChooseDocTitleOrHosLevelHeaderView *FilterPanel::header(int section) const
{
    return section >= 0 && section < m_sections.size() ? m_sections.at(section).header.data() : nullptr;
}

int FilterPanel::preferredHeight(int width) const
{
    // The grid's height at this width plus the 56-point button area: a grid 300 high at that width
    // gives 356.
    return m_gridLayout->heightForWidth(width) + kButtonAreaHeight;
}
