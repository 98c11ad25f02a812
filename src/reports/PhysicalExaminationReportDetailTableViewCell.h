#pragma once

#include "reports/models/CheckupReportLayout.h"
#include "reports/TestReportsTableViewCell.h"

// The rows of a checkup report: the four indicator tiles, the column
// headings of an examination and of a lab project, an examination item, a
// summary ("小结：" and its text, as tall as the text), the doctor, and lab
// rows drawn as the lab report's result rows.
class PhysicalExaminationReportDetailTableViewCell : public TestReportsTableViewCell
{
    Q_OBJECT
public:
    enum Role { KindRole = Qt::UserRole + 20, TitleRole, TextRole, TilesRole };
    explicit PhysicalExaminationReportDetailTableViewCell(QObject *parent = nullptr);

    static QVariant data(const CheckupReportLayout::Row &row, int role);
    // The summary text at 14 points wrapped to the width minus 36, plus 60.
    static int summaryHeight(const QString &text, int width);

    int heightForRow(const QModelIndex &index) const override;

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
