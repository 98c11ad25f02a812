#pragma once

#include <QLayout>
#include <QList>
#include <QMargins>
#include <QRect>

// The flow layout of the option tags in a filter panel: sections one under
// the other, each an optional header across the full width followed by its
// items left to right in lines, inside the section's insets. Items keep their
// size hint (the holding screen sizes its tags) and are centred in their
// line; a line wraps before an item that would cross the right inset.
class RkCollectionViewLayout : public QLayout
{
    Q_OBJECT
public:
    explicit RkCollectionViewLayout(QWidget *parent = nullptr);
    ~RkCollectionViewLayout() override;

    static int minimumLineSpacing() { return 10; }
    static int minimumInteritemSpacing() { return 10; }

    // Starts a section; header may be null. Items added afterwards belong to it.
    void addSection(QWidget *header, const QMargins &sectionInset = QMargins());
    int sectionCount() const { return int(m_sections.size()); }

    // An item of the last section (a section without header is started when there is none).
    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Entry
    {
        QLayoutItem *item = nullptr;
        int section = 0;
        bool header = false;
    };

    // Frames by entry for the given area; returns the height used.
    int place(const QRect &area, QList<QRect> *frames) const;

    QList<Entry> m_entries;
    QList<QMargins> m_sections;
};
