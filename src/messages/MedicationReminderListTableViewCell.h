#pragma once

#include "messages/models/MedicationReminderModel.h"
#include "platform/ui/TableCellDelegate.h"

#include <QDateTime>

// A reminder row of the medication reminder list, painted: clock, drug name,
// usage and dosage, the three daily times and the switch; a reminder of four
// or more doses a day shows its frequency instead of times and switch.
class MedicationReminderListTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 60;
    enum Role {
        UsageRole = Qt::UserRole + 1,
        TimesRole,      // QStringList of the three times
        TimeColorsRole, // QVariantList of QColor, one per time
        NameColorRole,
        UsageColorRole,
        IconRole,      // resource path of the clock
        FrequencyRole, // empty when the row has times and a switch
    };

    explicit MedicationReminderListTableViewCell(QObject *parent = nullptr);

    // What a reminder's row shows under each role; `switchOn` is where the
    // switch stands (it may lead the model while a change is being saved).
    static QVariant data(const MedicationReminderModel &model, bool switchOn, const QDateTime &now, int role);

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
