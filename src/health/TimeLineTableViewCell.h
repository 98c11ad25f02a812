#pragma once

#include "health/models/TimelineVisit.h"
#include "platform/ui/TableCellDelegate.h"

// A visit of the timeline: its kind (in the visit colour) and diagnosis,
// hospital, department and doctor, and a detail mark; the day badges head the
// sections; a vertical line runs down the left of the whole table.
class TimeLineTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role {
        EncountTypeRole = Qt::UserRole + 1,
        DiagnosisRole,
        HospitalRole, // labelHos
    };
    static constexpr int kRowHeight = 96;
    static constexpr int kHeaderHeight = 20;
    static constexpr int kLineX = 29;

    explicit TimeLineTableViewCell(QObject *parent = nullptr);

    // The visit kind, three spaces and the diagnosis.
    static QString titleText(const QString &encountTypeName, const QString &diagnosisName);
    // What a visit's row shows under each role, for the timeline's model.
    static QVariant rowData(const TimelineVisit &visit, int role);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
