#pragma once

#include "health/models/DrugEntity.h"
#include "health/models/HistoryEntry.h"
#include "health/models/HistoryList.h"
#include "platform/ui/TableCellDelegate.h"

#include <QStringList>

// The rows of the history lists: each entry is a section whose head is a
// grey strip with the date, the name and the source, and whose one row is
// the description on as many lines as it needs. Rows the patient may change
// swipe open to "编辑" and "删除". Layout tag 2 adds a status line below the
// description.
class DiseaseDescriptionTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role {
        LabelStatusRole = Qt::UserRole + 1,
        PlainRowRole, // true: a one-line plain row (the recent drugs)
    };
    static QString reuseIdentifier() { return QStringLiteral("DiseaseDescriptionTableViewCell"); }

    explicit DiseaseDescriptionTableViewCell(int tag = 1, QObject *parent = nullptr);

    int tag() const { return m_tag; }
    // What a row shows under each role: an entry's description in a list of the kind, or a drug's name.
    static QVariant rowData(const HistoryEntry &entry, HistoryList::Kind kind, int role);
    static QVariant drugRowData(const DrugEntity &drug, int role);
    // A section head's text from its three parts; an empty text is a plain 10-point gap.
    static QString headerText(const QString &date, const QString &name, const QString &source);
    // The row's height for a description in a table this wide.
    int heightForText(const QString &text, int width) const;

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    int m_tag;
};
