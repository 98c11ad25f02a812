#pragma once

#include "platform/ui/TableCellDelegate.h"

#include <QColor>
#include <QString>
#include <optional>

// A lab result row in four columns (item, result, reference range, unit) of
// 0.4, 0.2, 0.25 and 0.15 of the width inside the screen's side margins; the
// flag marks the result with an arrow and a colour. Rows grow with their
// longest text.
class TestReportsTableViewCell : public TableCellDelegate
{
    Q_OBJECT
public:
    enum Role { ItemNameRole = Qt::UserRole + 1, ItemValRole, NormalValRole, ItemUnitsRole, FlagRole };

    explicit TestReportsTableViewCell(QObject *parent = nullptr);

    // "无" for anything that is not a non-empty text.
    static QString getNullableString(const QString &text);
    // The value with "↓" for a low flag ("2", "L") and "↑" for a high one ("1", "H").
    static QString resultText(const QString &value, const QString &flag);
    // Black for normal, blue for low, red for high and abnormal ("Y"); none for other flags.
    static std::optional<QColor> resultColor(const QString &flag);
    static QColor defaultResultColor();
    // The column widths for a row as wide as the screen, in the order item,
    // result, range, unit; the first starts at columnsLeft().
    static QList<double> columnWidths(int screenWidth);
    // Where the first column starts: the texts keep clear of the screen's edges.
    static int columnsLeft();
    // The tallest of the four texts measured in its column at 14 points, plus 20.
    static double cellHeight(const QString &itemName, const QString &itemVal, const QString &normalVal,
                             const QString &itemUnits, int screenWidth);
    // The height of a row whose range column holds a long text: its fitted height plus 10, at least 44.
    static double introductionHeight(const QString &text, int rangeWidth);

    int heightForRow(const QModelIndex &index) const override;
    bool rowsHaveOneHeight() const override { return false; }

protected:
    void paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

private:
    int screenWidth() const;
};
