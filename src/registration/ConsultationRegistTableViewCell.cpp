/*
 * Paints the check-in list: header rows with the hospital name over a half-pixel line, and visit
 * rows with department and doctor on the left and the check-in button on the right. When a row
 * carries a result message, a line and the wrapped message appear beneath it. Row height varies:
 * baseHeight plus messageHeight, measured with the same font, margins and gap that paintRow uses,
 * so the two must change together. buttonLook and btnRegistRect are static, so the controller's
 * tap handling uses the same look and the same button rectangle that are painted.
 */
#include "registration/ConsultationRegistTableViewCell.h"

#include "platform/ui/SectionedListModel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QListView>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kVisitMargin = 15;
constexpr QSize kCheckInButtonSize(70, 30);
constexpr int kVisitMessageGap = 8;

QFont messageFont()
{
    return Theme::font(TextStyle::Body);
}

} // namespace

ConsultationRegistTableViewCell::ConsultationRegistTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    // Separators are off; headers draw their own line at the bottom.
    setSeparatorsShown(false);
}

ConsultationRegistTableViewCell::ButtonLook ConsultationRegistTableViewCell::buttonLook(const QString &reportFlag)
{
    // Only the exact strings "1" and "0" count. "01", " 1" or an empty flag gives Other.
    if (reportFlag == QStringLiteral("1"))
        return ButtonLook::Report;
    if (reportFlag == QStringLiteral("0"))
        return ButtonLook::Reported;
    return ButtonLook::Other;
}

QString ConsultationRegistTableViewCell::buttonTitle(ButtonLook look)
{
    // Other shares the "报到" title with Report and differs only in its disabled fill.
    return look == ButtonLook::Reported ? QStringLiteral("已报到") : QStringLiteral("报到");
}

QRect ConsultationRegistTableViewCell::btnRegistRect(const QRect &row)
{
    // The button ends 15 px inside the row's right edge and is centred in the 60 px base height.
    // For a row at x 0..374 it spans x 290..359 and y top+15..top+44.
    return QRect(QPoint(row.right() - kVisitMargin - kCheckInButtonSize.width() + 1,
                        row.top() + (baseHeight - kCheckInButtonSize.height()) / 2),
                 kCheckInButtonSize);
}

int ConsultationRegistTableViewCell::messageHeight(const QString &message, int rowWidth)
{
    // No message adds no height.
    if (message.isEmpty())
        return 0;
    // The width is the row minus both margins, as in paintRow. The 10000-pixel height only bounds
    // the wrap.
    const QRect bounds =
        QFontMetrics(messageFont())
            .boundingRect(QRect(0, 0, rowWidth - 2 * kVisitMargin, 10000), Qt::AlignLeft | Qt::TextWordWrap, message);
    // One pixel for the line plus a gap above and below the text. For example, two 20-pixel lines
    // give 1 + 16 + 40 = 57, so the row is 117 high.
    return 1 + 2 * kVisitMessageGap + bounds.height();
}

int ConsultationRegistTableViewCell::heightForRow(const QModelIndex &index) const
{
    // Without an attached table view, the width falls back to 375.
    const int width = tableView() ? tableView()->listView()->viewport()->width() : 375;
    return baseHeight + messageHeight(index.data(ResultMessageRole).toString(), width);
}

QSize ConsultationRegistTableViewCell::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Headers are a fixed 20 px high. Width 0 leaves the width to the view.
    if (index.data(SectionedListModel::KindRole).toInt() == int(SectionedListModel::Kind::Header))
        return QSize(0, headerHeight);
    return TableCellDelegate::sizeHint(option, index);
}

void ConsultationRegistTableViewCell::paintHeader(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, Theme::backgroundColor());
    painter->setFont(Theme::font(TextStyle::Footnote));
    painter->setPen(Theme::themeColor());
    painter->drawText(rect.adjusted(kVisitMargin, 0, -kVisitMargin, -1), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data().toString());
    // The separator is half a pixel thick, drawn half a pixel below the header's last row.
    painter->fillRect(QRectF(rect.left(), rect.bottom() + 0.5, rect.width(), 0.5), Theme::separatorColor());
}

void ConsultationRegistTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Theme::cellColor());
    const QRect button = btnRegistRect(rect);
    // The text column runs from the left margin to 15 px before the button. With a 375-wide row
    // the button starts at 290, so the column is 260 px wide.
    const QRect text(rect.left() + kVisitMargin, rect.top(), button.left() - rect.left() - 2 * kVisitMargin,
                     baseHeight);
    painter->setFont(Theme::font(TextStyle::Lead));
    painter->setPen(Theme::textColor());
    // The department takes the upper half starting 8 px down, and the doctor the lower half ending
    // 8 px above the base height.
    painter->drawText(text.adjusted(0, 8, 0, -baseHeight / 2), Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    painter->setFont(Theme::font(TextStyle::Note));
    painter->setPen(Theme::secondaryTextColor());
    painter->drawText(
        text.adjusted(0, baseHeight / 2, 0, -8), Qt::AlignLeft | Qt::AlignVCenter,
        painter->fontMetrics().elidedText(index.data(DocNameRole).toString(), Qt::ElideRight, text.width()));

    const ButtonLook look = buttonLook(index.data(ReportFlagRole).toString());
    // Other keeps the disabled colour.
    QColor fill = Theme::disabledButtonColor();
    if (look == ButtonLook::Report)
        fill = Theme::checkInButtonColor();
    else if (look == ButtonLook::Reported)
        fill = Theme::checkedInColor();
    QPainterPath path;
    path.addRoundedRect(button, 4, 4);
    painter->fillPath(path, fill);
    painter->setFont(Theme::font(TextStyle::Caption));
    painter->setPen(Qt::white);
    painter->drawText(button, Qt::AlignCenter, buttonTitle(look));

    const QString message = index.data(ResultMessageRole).toString();
    if (!message.isEmpty()) {
        // The message area starts below the base height: a 1-pixel line, the gap, then the wrapped
        // text down to the row bottom less the gap.
        const int top = rect.top() + baseHeight;
        painter->fillRect(QRect(rect.left() + kVisitMargin, top, rect.width() - 2 * kVisitMargin, 1),
                          Theme::panelLineColor());
        painter->setFont(messageFont());
        painter->setPen(Theme::checkedInColor());
        painter->drawText(QRect(rect.left() + kVisitMargin, top + 1 + kVisitMessageGap, rect.width() - 2 * kVisitMargin,
                                rect.bottom() - top - kVisitMessageGap),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message);
    }
}
