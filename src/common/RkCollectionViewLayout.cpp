/*
 * Lays out entries in stacked sections, each entry holding its item, its section index and whether
 * it is a header. addSection appends an inset and optionally a header entry, and addItem attaches
 * items to the last section. place is the one routine for measuring and positioning:
 * heightForWidth calls it without a frame list to get only the height, and setGeometry calls it
 * with one to get each entry's rectangle. The layout deletes the items it still holds when
 * destroyed, while takeAt hands an item back to the caller.
 */
#include "common/RkCollectionViewLayout.h"

#include <QWidget>
#include <algorithm>

RkCollectionViewLayout::RkCollectionViewLayout(QWidget *parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

RkCollectionViewLayout::~RkCollectionViewLayout()
{
    for (const Entry &entry : std::as_const(m_entries))
        delete entry.item;
}

void RkCollectionViewLayout::addSection(QWidget *header, const QMargins &sectionInset)
{
    m_sections.append(sectionInset);
    if (header) {
        addChildWidget(header);
        // The header entry gets the index of the section just appended, so place puts it at the
        // top of that section; a null header leaves a section with items only.
        m_entries.append({new QWidgetItem(header), int(m_sections.size()) - 1, true});
    }
    invalidate();
}

void RkCollectionViewLayout::addItem(QLayoutItem *item)
{
    // Items added before any section fall into an implicit section with zero inset.
    if (m_sections.isEmpty())
        m_sections.append(QMargins());
    m_entries.append({item, int(m_sections.size()) - 1, false});
    invalidate();
}

int RkCollectionViewLayout::count() const
{
    return int(m_entries.size());
}

QLayoutItem *RkCollectionViewLayout::itemAt(int index) const
{
    return index >= 0 && index < m_entries.size() ? m_entries.at(index).item : nullptr;
}

QLayoutItem *RkCollectionViewLayout::takeAt(int index)
{
    if (index < 0 || index >= m_entries.size())
        return nullptr;
    // The caller now owns the taken item; the destructor deletes only items still in m_entries.
    QLayoutItem *item = m_entries.takeAt(index).item;
    invalidate();
    return item;
}

Qt::Orientations RkCollectionViewLayout::expandingDirections() const
{
    // Nothing expands, so the height comes only from heightForWidth.
    return {};
}

int RkCollectionViewLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // A zero-height area and null frames make place only measure; the top and bottom margins are
    // then added around the content height.
    return place(QRect(0, 0, width - margins.left() - margins.right(), 0), nullptr) + margins.top() + margins.bottom();
}

QSize RkCollectionViewLayout::sizeHint() const
{
    return minimumSize();
}

QSize RkCollectionViewLayout::minimumSize() const
{
    // The widest single item or header; the height follows the width.
    int width = 0;
    for (const Entry &entry : m_entries) {
        if (entry.item->isEmpty())
            continue;
        // Headers ignore the inset, so only items count a section's left and right insets.
        const QMargins inset = entry.header ? QMargins() : m_sections.at(entry.section);
        width = std::max(width, entry.item->minimumSize().width() + inset.left() + inset.right());
    }
    const QMargins margins = contentsMargins();
    width += margins.left() + margins.right();
    // Example: items 80 and 120 wide in a section inset 16 each side give width 152, then whatever
    // height place needs at that width.
    return QSize(width, heightForWidth(width));
}

void RkCollectionViewLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    QList<QRect> frames;
    // frames holds one rectangle per entry in entry order, so index i matches m_entries; empty
    // entries keep a null rect and are skipped.
    place(rect.marginsRemoved(contentsMargins()), &frames);
    for (int i = 0; i < m_entries.size(); ++i)
        if (!m_entries.at(i).item->isEmpty())
            m_entries.at(i).item->setGeometry(frames.at(i));
}

int RkCollectionViewLayout::place(const QRect &area, QList<QRect> *frames) const
{
    if (frames)
        frames->fill(QRect(), m_entries.size());
    int y = area.top();
    for (int section = 0; section < m_sections.size(); ++section) {
        const QMargins inset = m_sections.at(section);
        const int left = area.left() + inset.left();
        const int right = area.left() + area.width() - inset.right(); // one past the last column
        const int available = std::max(0, right - left);

        QList<int> line; // entry indexes of the line being filled
        int lineTop = 0;
        int x = left;
        int lineHeight = 0;
        bool anyItem = false;
        // Centres each frame of the finished line vertically: an item 30 high in a 40-high line
        // moves down 5. It dereferences frames, so callers guard it.
        const auto closeLine = [&] {
            for (int index : line) {
                QRect &frame = (*frames)[index];
                frame.moveTop(lineTop + (lineHeight - frame.height()) / 2);
            }
            line.clear();
        };

        for (int i = 0; i < m_entries.size(); ++i) {
            const Entry &entry = m_entries.at(i);
            if (entry.section != section || entry.item->isEmpty())
                continue;
            if (entry.header) {
                const int height = entry.item->sizeHint().height();
                if (frames)
                    (*frames)[i] = QRect(area.left(), y, area.width(), height);
                y += height;
                continue;
            }
            const QSize hint = entry.item->sizeHint();
            // Width is clamped to the available width, so an item wider than the section still
            // fits on a line of its own.
            const QSize size(std::min(hint.width(), available), hint.height());
            if (!anyItem) {
                anyItem = true;
                // The first item opens the first line below the top inset and skips the wrap test.
                lineTop = y + inset.top();
            } else if (x > left && x + size.width() > right) {
                if (frames)
                    closeLine();
                lineTop += lineHeight + minimumLineSpacing();
                x = left;
                lineHeight = 0;
            }
            if (frames) {
                (*frames)[i] = QRect(QPoint(x, lineTop), size);
                line.append(i);
            }
            x += size.width() + minimumInteritemSpacing();
            lineHeight = std::max(lineHeight, size.height());
        }
        if (anyItem) {
            if (frames)
                closeLine();
            // A section without visible items adds no insets; its header alone still advanced y.
            y = lineTop + lineHeight + inset.bottom();
        }
    }
    return y - area.top();
}
