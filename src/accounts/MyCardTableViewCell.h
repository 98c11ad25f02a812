#pragma once

#include "platform/ui/TableCellDelegate.h"

#include <QJsonObject>
#include <QString>

// A patient card as a row: the card type, the number and the hospital. The
// account screen shows the default card in it, the related patient's form
// the card given there.
class MyCardTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 113;
    static QString reuseIdentifier() { return QStringLiteral("cellCard"); }

    enum Role {
        LabelCardTypeRole = Qt::UserRole + 1,
        LabelCardNumberRole,
        LabelHosNameRole,
    };

    struct Row
    {
        QString labelCardType;
        QString labelCardNumber;
        QString labelHosName;
    };

    explicit MyCardTableViewCell(QObject *parent = nullptr);

    // A default-card summary as shown: the type's name (none when absent),
    // the number, and the hospital or "未选择" when absent.
    static Row fromSummary(const QJsonObject &summary);
    static QVariant data(const Row &row, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
