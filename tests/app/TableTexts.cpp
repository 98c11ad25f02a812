/*
 * Collects every string value that a table's rows hold in column 0, reading each row under a fixed
 * span of role numbers.
 */
#include "app/TableTexts.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"

QStringList TableTexts::of(const TableView *table)
{
    QStringList out;
    const QAbstractItemModel *model = table->model();
    QList<int> roles;
    // This covers roles 0 through Qt::UserRole + 63; the next loop adds 64 more starting at
    // KindRole.
    for (int role = 0; role < Qt::UserRole + 64; ++role)
        roles << role;
    for (int role = SectionedListModel::KindRole; role < SectionedListModel::KindRole + 64; ++role)
        roles << role;
    // A table without a model yields an empty list.
    for (int row = 0; model && row < model->rowCount(); ++row)
        for (const int role : roles) {
            const QVariant value = model->index(row, 0).data(role);
            // Only string values are kept, so numbers and empty variants drop out.
            if (value.metaType().id() == QMetaType::QString)
                out << value.toString();
        }
    return out;
}
