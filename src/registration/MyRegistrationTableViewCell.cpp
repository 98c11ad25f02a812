/*
 * Paints a registration record as a rounded card on the background colour. heightForRow and
 * paintRow read the same RegistrationRecordRow from RecordRowRole, and that row gives its own
 * height. The top 100 pixels of the card hold the type and doctor, time, department, hospital with
 * an optional number, and a stamp picture on the right. When the row has an evaluation area, a
 * separator and the evaluate button follow below, filled or outlined. viewContain and
 * evaluateBtnRect are static, so the same rectangles can be worked out from a row rectangle alone.
 */
#include "registration/MyRegistrationTableViewCell.h"

#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"
#include "registration/models/RegistrationRecordRow.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kRecordMargin = 10;
constexpr int kRecordGap = 15; // between two boxes
constexpr int kRecordInfoHeight = 100;
constexpr int kRecordStampSide = 72;
constexpr QSize kEvaluateButtonSize(84, 30);

RegistrationRecordRow recordRow(const QModelIndex &index)
{
    return index.data(MyRegistrationTableViewCell::RecordRowRole).value<RegistrationRecordRow>();
}

} // namespace

MyRegistrationTableViewCell::MyRegistrationTableViewCell(QObject *parent) : TableCellDelegate(parent)
{
    setSeparatorsShown(false);
}

QRect MyRegistrationTableViewCell::viewContain(const QRect &row)
{
    // The card is inset 10 on each side and 15 from the top but not from the bottom, so the top
    // gap is what parts two cards. Example: a row at 0,0 of 375x160 gives the box 10,15 of
    // 355x145.
    return QRect(row.left() + kRecordMargin, row.top() + kRecordGap, row.width() - 2 * kRecordMargin,
                 row.height() - kRecordGap);
}

QRect MyRegistrationTableViewCell::evaluateBtnRect(const QRect &row)
{
    const QRect box = viewContain(row);
    // The button is centred in the part of the box below the info area and sits 10 inside the
    // box's right edge. In the example the area is 45 high, so top = 15 + 100 + (45 - 30) / 2 =
    // 122, and left = 364 - 10 - 84 + 1 = 271.
    const int areaHeight = box.height() - kRecordInfoHeight;
    return QRect(QPoint(box.right() - kRecordMargin - kEvaluateButtonSize.width() + 1,
                        box.top() + kRecordInfoHeight + (areaHeight - kEvaluateButtonSize.height()) / 2),
                 kEvaluateButtonSize);
}

int MyRegistrationTableViewCell::heightForRow(const QModelIndex &index) const
{
    return recordRow(index).height();
}

void MyRegistrationTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const RegistrationRecordRow row = recordRow(index);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(rect, Theme::backgroundColor());
    const QRect box = viewContain(rect);
    QPainterPath card;
    card.addRoundedRect(box, 4, 4);
    painter->fillPath(card, Theme::cellColor());

    const int textLeft = box.left() + kRecordMargin;
    // The text leaves room for the stamp minus 10 pixels, so it may run under the stamp's edge:
    // 355 - 20 - 72 + 10 = 273 in the example.
    const int textWidth = box.width() - 2 * kRecordMargin - kRecordStampSide + 10;
    // Registration type in the theme colour, then the doctor.
    QFont typeFont = Theme::font(TextStyle::Body);
    painter->setFont(typeFont);
    painter->setPen(Theme::themeColor());
    const QRect firstLine(textLeft, box.top() + 8, textWidth, 24);
    painter->drawText(firstLine, Qt::AlignLeft | Qt::AlignVCenter, row.typeText);
    // The type is measured in its own font plus a 6-pixel gap. The doctor's name takes the rest of
    // the line and is elided to it.
    const int typeWidth = QFontMetrics(typeFont).horizontalAdvance(row.typeText) + 6;
    painter->setFont(Theme::font(TextStyle::RowTitle));
    painter->setPen(Theme::textColor());
    const QRect doctor = firstLine.adjusted(typeWidth, 0, 0, 0);
    painter->drawText(doctor, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(row.docName, Qt::ElideRight, doctor.width()));

    painter->setFont(Theme::font(TextStyle::Note));
    // The metrics are taken once for the Note font, and every line() call draws in that font.
    const QFontMetrics metrics = painter->fontMetrics();
    auto line = [&](int top, const QString &text, const QColor &color, int width) {
        painter->setPen(color);
        painter->drawText(QRect(textLeft, top, width, 20), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(text, Qt::ElideRight, width));
    };
    line(box.top() + 33, row.time, Theme::secondaryTextColor(), textWidth);
    line(box.top() + 53, row.deptName, Theme::secondaryTextColor(), textWidth);
    line(box.top() + 73, row.hosName, Theme::mutedTextColor(), textWidth);
    if (!row.number.isEmpty()) {
        // The number shares the hospital's line, right-aligned in the last 120 pixels before the
        // box's inner margin.
        const QRect numberRect(box.right() - kRecordMargin - 120, box.top() + 73, 120, 20);
        painter->setPen(Theme::secondaryTextColor());
        painter->drawText(numberRect, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("序号：%1").arg(row.number));
    }

    const QRect stamp(box.right() - kRecordMargin - kRecordStampSide + 1, box.top() + 4, kRecordStampSide,
                      kRecordStampSide);
    // The stamp's picture name builds a resource path, and the picture is rendered at the stamp's
    // 72x72 size.
    painter->drawPixmap(stamp,
                        SvgImage::pixmap(QStringLiteral(":/images/%1.svg").arg(row.stamp.picture), stamp.size()));

    // A record without an evaluation area ends after the info part, with no separator or button.
    if (!row.hasEvaluateArea())
        return;
    painter->fillRect(QRect(box.left(), box.top() + kRecordInfoHeight, box.width(), 1), Theme::separatorColor());
    // The half-pixel inset puts the 1-pixel outline on pixel centres inside the button's
    // rectangle.
    const QRectF button = QRectF(evaluateBtnRect(rect)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(button, 9, 9);
    painter->setFont(Theme::font(TextStyle::Caption));
    // A filled button gets white text on the theme colour; otherwise a white button gets a
    // theme-coloured outline, and the text takes that pen's colour.
    if (row.evaluateFilled()) {
        painter->fillPath(path, Theme::themeColor());
        painter->setPen(Qt::white);
    } else {
        painter->fillPath(path, Qt::white);
        painter->setPen(QPen(Theme::themeColor(), 1));
        painter->drawPath(path);
    }
    painter->drawText(button, Qt::AlignCenter, row.evaluateTitle());
}
