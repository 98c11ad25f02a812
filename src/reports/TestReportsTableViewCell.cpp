/*
 * Lays out, measures and paints one lab result row in four columns. columnWidths splits the width
 * left after both side margins by fixed fractions. cellHeight measures each text wrapped in its
 * column in the caption font and keeps the tallest. paintRow draws the texts across the same
 * widths, marking and colouring the result by its flag. The row's texts come through the model
 * roles declared in the header, and the width used for measuring is the table viewport's, falling
 * back to the phone width.
 */
#include "reports/TestReportsTableViewCell.h"

#include "platform/ui/AppWindow.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QFontMetricsF>
#include <QListView>
#include <QPainter>
#include <algorithm>

namespace {

// The fractions sum to 1.0, so the columns fill the inner width exactly.
const double kFractions[] = {0.4, 0.2, 0.25, 0.15};

double measured(const QString &text, double width)
{
    const QFontMetricsF metrics(Theme::font(TextStyle::Caption));
    // The 1.0e6 height leaves the box unbounded downward, so only the width wraps the text.
    return metrics.boundingRect(QRectF(0, 0, width, 1.0e6), Qt::TextWordWrap, text).height();
}

} // namespace

TestReportsTableViewCell::TestReportsTableViewCell(QObject *parent) : TableCellDelegate(parent)
{ }

QString TestReportsTableViewCell::getNullableString(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("无") : text;
}

QString TestReportsTableViewCell::resultText(const QString &value, const QString &flag)
{
    if (flag == QLatin1String("2") || flag == QLatin1String("L"))
        return value + QStringLiteral("↓");
    if (flag == QLatin1String("1") || flag == QLatin1String("H"))
        return value + QStringLiteral("↑");
    return value;
}

// Unknown flags, the empty one included, give nullopt, and paintRow then uses defaultResultColor.
std::optional<QColor> TestReportsTableViewCell::resultColor(const QString &flag)
{
    if (flag == QLatin1String("0") || flag == QLatin1String("N"))
        return Theme::resultNormalColor();
    if (flag == QLatin1String("2") || flag == QLatin1String("L"))
        return Theme::resultLowColor();
    if (flag == QLatin1String("1") || flag == QLatin1String("H") || flag == QLatin1String("Y"))
        return Theme::resultHighColor();
    return std::nullopt;
}

QColor TestReportsTableViewCell::defaultResultColor()
{
    return Theme::textColor();
}

int TestReportsTableViewCell::columnsLeft()
{
    return Theme::sideMargin();
}

QList<double> TestReportsTableViewCell::columnWidths(int screenWidth)
{
    // std::max keeps the inner width at 0 when the screen is narrower than both margins, so no
    // column goes negative. With a 375 screen and a margin of 20, inner is 335 and the widths are
    // 134, 67, 83.75 and 50.25.
    const int inner = std::max(0, screenWidth - 2 * columnsLeft());
    QList<double> widths;
    for (double fraction : kFractions)
        widths << fraction * inner;
    return widths;
}

double TestReportsTableViewCell::cellHeight(const QString &itemName, const QString &itemVal, const QString &normalVal,
                                            const QString &itemUnits, int screenWidth)
{
    const QList<double> widths = columnWidths(screenWidth);
    const QString texts[] = {itemName, itemVal, normalVal, itemUnits};
    double tallest = 0;
    // texts and widths share the same order, so each text is measured in its own column's width.
    for (int i = 0; i < 4; ++i)
        tallest = std::max(tallest, measured(texts[i], widths.at(i)));
    return tallest + 20;
}

double TestReportsTableViewCell::introductionHeight(const QString &text, int rangeWidth)
{
    // The measured height is capped at 1000 before adding 10. A measured 20 gives 30, which the
    // floor raises to 44, and 60 gives 70.
    const double fitted = std::min(measured(text, rangeWidth), 1000.0);
    return fitted + 10 > 44 ? fitted + 10 : 44;
}

int TestReportsTableViewCell::screenWidth() const
{
    // A viewport width of 0 or less would give zero-width columns, so the phone width is used
    // instead.
    if (TableView *table = tableView())
        return table->listView()->viewport()->width() > 0 ? table->listView()->viewport()->width()
                                                          : AppWindow::phoneSize().width();
    return AppWindow::phoneSize().width();
}

int TestReportsTableViewCell::heightForRow(const QModelIndex &index) const
{
    // qCeil rounds a fractional height such as 37.2 up to 38, so the text is never clipped.
    return qCeil(cellHeight(index.data(ItemNameRole).toString(), index.data(ItemValRole).toString(),
                            index.data(NormalValRole).toString(), index.data(ItemUnitsRole).toString(), screenWidth()));
}

void TestReportsTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::cellColor());
    painter->setFont(Theme::font(TextStyle::Caption));
    // Painting splits the row's own rect width, not screenWidth().
    const QList<double> widths = columnWidths(rect.width());
    const QString flag = index.data(FlagRole).toString();
    const QString texts[] = {index.data(ItemNameRole).toString(), resultText(index.data(ItemValRole).toString(), flag),
                             index.data(NormalValRole).toString(), index.data(ItemUnitsRole).toString()};
    // Columns start after the left margin and advance by each width in turn.
    double x = rect.left() + columnsLeft();
    for (int i = 0; i < 4; ++i) {
        const QRectF column(x, rect.top(), widths.at(i), rect.height());
        // Only the result column, i == 1, takes the flag's colour.
        painter->setPen(i == 1 ? resultColor(flag).value_or(defaultResultColor()) : Theme::textColor());
        painter->drawText(column, Qt::AlignCenter | Qt::TextWordWrap, texts[i]);
        x += widths.at(i);
    }
}
