/*
 * Draws the report detail rows. data maps each CheckupReportLayout::Row onto this cell's roles and
 * onto the lab-row roles of TestReportsTableViewCell. heightForRow and paintRow both switch on the
 * Kind stored under KindRole. Lab items go entirely to the base class, so the lab headings here
 * take the base's columnWidths and columnsLeft to line up with them.
 */
#include "reports/PhysicalExaminationReportDetailTableViewCell.h"

#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QPainter>
#include <QtMath>

using Kind = CheckupReportLayout::Kind;

PhysicalExaminationReportDetailTableViewCell::PhysicalExaminationReportDetailTableViewCell(QObject *parent)
    : TestReportsTableViewCell(parent)
{ }

QVariant PhysicalExaminationReportDetailTableViewCell::data(const CheckupReportLayout::Row &row, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        // Summary rows show title and text run together, for example "小结：" followed by the text.
        // Other rows show the title, or the text when the title is empty.
        return row.kind == Kind::Summary ? row.title + row.text : row.title.isEmpty() ? row.text : row.title;
    case KindRole:
        return int(row.kind);
    case TitleRole:
        return row.title;
    case TextRole:
        return row.text;
    case TilesRole:
        return row.tiles;
    case ItemNameRole:
        // Lab rows reuse title and text as item name and value, so the base class can draw them as
        // result rows.
        return row.title;
    case ItemValRole:
        return row.text;
    case NormalValRole:
        return row.normalVal;
    case ItemUnitsRole:
        return row.itemUnits;
    case FlagRole:
        return row.flag;
    default:
        return QVariant();
    }
}

int PhysicalExaminationReportDetailTableViewCell::summaryHeight(const QString &text, int width)
{
    const QFontMetricsF metrics(Theme::font(TextStyle::Caption));
    // The wrap width matches the summary text rect in paintRow, which is rect.width()-36 starting
    // at left+18, and it is kept at 10 or more. Text wrapping to 60 high gives a 120-high row.
    return int(qCeil(
               metrics.boundingRect(QRectF(0, 0, std::max(10, width - 36), 100000), Qt::TextWordWrap, text).height()))
           + 60;
}

int PhysicalExaminationReportDetailTableViewCell::heightForRow(const QModelIndex &index) const
{
    // 375 stands in as the width until a table view is attached.
    const int width = tableView() ? tableView()->width() : 375;
    switch (Kind(index.data(KindRole).toInt())) {
    case Kind::Tiles:
        // Tiles go two to a row, 54 high from top+11, so two rows end at 119 of the 130.
        return 130;
    case Kind::Summary:
        return summaryHeight(index.data(TextRole).toString(), width);
    case Kind::ExamHead:
    case Kind::LabHead:
        return 28;
    case Kind::LabItem:
        return TestReportsTableViewCell::heightForRow(index);
    default:
        // Examination items, the doctor and any other kind take 44.
        return 44;
    }
}

void PhysicalExaminationReportDetailTableViewCell::paintRow(QPainter *painter, const QRect &rect,
                                                            const QModelIndex &index) const
{
    const Kind kind = Kind(index.data(KindRole).toInt());
    if (kind == Kind::LabItem) {
        // Lab items return here, so the base class draws the whole row and no separator is added
        // below it.
        TestReportsTableViewCell::paintRow(painter, rect, index);
        return;
    }
    painter->fillRect(rect, Theme::cellColor());
    painter->setFont(Theme::font(TextStyle::Caption));
    const QRect inner = rect.adjusted(10, 0, -10, 0);
    switch (kind) {
    case Kind::Tiles: {
        const QStringList tiles = index.data(TilesRole).toStringList();
        // i%2 picks the column and i/2 the row. Tile 3, for example, goes in the right column at
        // top+65.
        const int w = inner.width() / 2;
        for (int i = 0; i < tiles.size(); ++i) {
            const QRect tile(inner.left() + (i % 2) * w, rect.top() + 11 + (i / 2) * 54, w, 54);
            painter->setPen(Theme::themeColor());
            painter->drawRect(tile.adjusted(0, 0, -1, -1));
            // A tile is "upper|lower": the upper part in the theme color, the lower in the text
            // color. A missing part draws empty.
            const QStringList parts = tiles.at(i).split(QLatin1Char('|'));
            painter->drawText(tile.adjusted(0, 4, 0, -27), Qt::AlignCenter, parts.value(0));
            painter->setPen(Theme::textColor());
            painter->drawText(tile.adjusted(0, 27, 0, -4), Qt::AlignCenter, parts.value(1));
        }
        break;
    }
    case Kind::ExamHead:
    case Kind::LabHead: {
        painter->fillRect(rect, Theme::sectionHeaderColor());
        painter->setPen(Theme::secondaryTextColor());
        const QStringList heads = kind == Kind::ExamHead
                                      ? QStringList{QStringLiteral("检查项目"), QStringLiteral("检查结果")}
                                      : QStringList{QStringLiteral("项目"), QStringLiteral("结果"),
                                                    QStringLiteral("参考值"), QStringLiteral("单位")};
        // Examination headings split the full width into halves. Lab headings use the base's pixel
        // column widths from columnsLeft, so they sit over the lab item columns.
        const QList<double> widths = kind == Kind::ExamHead ? QList<double>{0.5, 0.5} : columnWidths(rect.width());
        double x = rect.left() + (kind == Kind::ExamHead ? 0 : columnsLeft());
        for (int i = 0; i < heads.size(); ++i) {
            const double w = kind == Kind::ExamHead ? rect.width() * widths.at(i) : widths.at(i);
            painter->drawText(QRectF(x + 10, rect.top(), w - 10, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                              heads.at(i));
            x += w;
        }
        break;
    }
    case Kind::ExamItem:
        painter->setPen(Theme::textColor());
        painter->drawText(QRect(inner.left(), rect.top(), inner.width() / 2, rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, index.data(TitleRole).toString());
        // The result starts at the middle plus 10, under the second examination heading.
        painter->drawText(QRect(rect.left() + rect.width() / 2 + 10, rect.top(), inner.width() / 2, rect.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, index.data(TextRole).toString());
        break;
    case Kind::Summary:
        painter->setPen(Theme::themeColor());
        painter->drawText(QRect(inner.left(), rect.top() + 10, inner.width(), 22), Qt::AlignLeft | Qt::AlignVCenter,
                          index.data(TitleRole).toString());
        painter->setPen(Theme::textColor());
        // This rect is the one summaryHeight measures for, so the row is tall enough for the
        // wrapped text.
        painter->drawText(QRect(rect.left() + 18, rect.top() + 38, rect.width() - 36, rect.height() - 40),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, index.data(TextRole).toString());
        break;
    case Kind::Doctor:
        painter->setPen(Theme::secondaryTextColor());
        painter->drawText(inner, Qt::AlignRight | Qt::AlignVCenter,
                          QStringLiteral("医生：%1").arg(index.data(TextRole).toString()));
        break;
    default:
        break;
    }
    // Every kind drawn here, lab items excepted, ends with a bottom separator.
    painter->setPen(Theme::separatorColor());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
}
