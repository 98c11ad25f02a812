#pragma once

#include "platform/ui/TableCellDelegate.h"

// A visit open to check-in: department, doctor and the check-in button
// ("报到" green and live for flag "1", "已报到" orange and dead for "0"),
// with the check-in's result message under a line when one is held. Section
// headers carry the hospital's name in the theme colour.
class ConsultationRegistTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { ReportFlagRole = Qt::UserRole + 1, DocNameRole, ResultMessageRole };
    enum class ButtonLook { Report, Reported, Other };

    static constexpr int baseHeight = 60;
    static constexpr int headerHeight = 20;

    explicit ConsultationRegistTableViewCell(QObject *parent = nullptr);

    static ButtonLook buttonLook(const QString &reportFlag);
    static QString buttonTitle(ButtonLook look);
    static QRect btnRegistRect(const QRect &row);
    // The height a result message needs under the row at this width.
    static int messageHeight(const QString &message, int rowWidth);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
};
