/*
 * Paints queue entries whose rows differ in height. heightForRow and paintRow both read the same
 * SingleLineNumber from EntryRole. LineNumberRules decides both the height and which lines appear,
 * and both receive m_singleHospitalBuild, so the space and the lines agree. Lines stack downward
 * from a running top: two number lines that collapse when empty, department and doctor, the time,
 * the hospital when shown, and the update time. A one-pixel separator closes the row.
 */
#include "registration/MyLineNumberTableViewCell.h"

#include "platform/ui/Theme.h"
#include "registration/models/LineNumberRules.h"

#include <QPainter>

namespace {

constexpr int kLineMargin = 15;
constexpr int kLineTopPad = 6;
constexpr int kLineNumberLine = 26; // a collapsible line
constexpr int kLineTextLine = 22;

// If the index holds no entry, value<>() gives a default-constructed SingleLineNumber.
SingleLineNumber entryOf(const QModelIndex &index)
{
    return index.data(MyLineNumberTableViewCell::EntryRole).value<SingleLineNumber>();
}

} // namespace

MyLineNumberTableViewCell::MyLineNumberTableViewCell(bool singleHospitalBuild, QObject *parent)
    : TableCellDelegate(parent), m_singleHospitalBuild(singleHospitalBuild)
{
    // The built-in separators are off because paintRow draws its own line at the bottom of each
    // row.
    setSeparatorsShown(false);
}

int MyLineNumberTableViewCell::heightForRow(const QModelIndex &index) const
{
    // The height must cover the lines that paintRow draws, so the same flag decides both.
    return LineNumberRules::rowHeight(entryOf(index), m_singleHospitalBuild);
}

void MyLineNumberTableViewCell::paintRow(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    const SingleLineNumber entry = entryOf(index);
    painter->fillRect(rect, Theme::cellColor());
    const int width = rect.width() - 2 * kLineMargin;
    int top = rect.top() + kLineTopPad;
    // top is captured by reference. Each drawn line advances it, so when a line collapses, the
    // lines below move up by its height.
    auto numberLine = [&](const QString &caption, const QString &number, const QColor &numberColor) {
        if (number.isEmpty())
            return; // collapsed
        const QRect line(rect.left() + kLineMargin, top, width, kLineNumberLine);
        painter->setFont(Theme::font(TextStyle::Body));
        painter->setPen(Theme::secondaryTextColor());
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, caption);
        // The caption is measured while its Body font is still set, before the switch to Headline
        // for the number.
        const int captionWidth = painter->fontMetrics().horizontalAdvance(caption);
        painter->setFont(Theme::font(TextStyle::Headline));
        painter->setPen(numberColor);
        // The number starts right after the caption and is not elided.
        painter->drawText(line.adjusted(captionWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, number);
        top += kLineNumberLine;
    };
    numberLine(QStringLiteral("当前叫号："), LineNumberRules::curNo(entry), Theme::themeColor());
    numberLine(QStringLiteral("我的号码："), LineNumberRules::no(entry), Theme::checkedInColor());

    auto textLine = [&](int height, const QString &text, const QColor &color, TextStyle style) {
        painter->setFont(Theme::font(style));
        painter->setPen(color);
        const QRect line(rect.left() + kLineMargin, top, width, height);
        painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, width));
        top += height;
    };
    const QString doctor = LineNumberRules::docName(entry);
    // Without a doctor the line is just the department; otherwise the two are joined by two
    // spaces, so department A and doctor B give "A  B".
    textLine(kLineTextLine, doctor.isEmpty() ? entry.deptName : entry.deptName + QStringLiteral("  ") + doctor,
             Theme::textColor(), TextStyle::Body);
    textLine(kLineTextLine, LineNumberRules::lineNumberTime(entry), Theme::secondaryTextColor(), TextStyle::Note);
    if (LineNumberRules::showsHospital(entry, m_singleHospitalBuild))
        textLine(kLineNumberLine, LineNumberRules::hosName(entry), Theme::secondaryTextColor(), TextStyle::Note);
    textLine(kLineTextLine, LineNumberRules::updateTime(entry), Theme::detailTextColor(), TextStyle::Footnote);
    // The separator sits on rect.bottom(), the cell's last row of pixels.
    painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), Theme::separatorColor());
}
