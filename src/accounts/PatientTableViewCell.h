#pragma once

#include "platform/ui/TableCellDelegate.h"

#include <QString>

// One related patient: name and sex, the masked ID-card and mobile numbers,
// and the patient card with its type.
class PatientTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 132;
    static QString reuseIdentifier() { return QStringLiteral("PatientTableViewCell"); }

    enum Role {
        LabelSexRole = Qt::UserRole + 1,
        LabelIdCardRole,
        LabelPhoneRole,
        LabelCardNumberRole,
        LabelCardTypeRole,
    };

    struct Row
    {
        QString labelName;
        QString labelSex;
        QString labelIdCard;
        QString labelPhone;
        QString labelCardNumber;
        QString labelCardType;
    };

    explicit PatientTableViewCell(QObject *parent = nullptr);

    static QVariant data(const Row &row, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
