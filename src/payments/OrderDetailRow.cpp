/*
 * Shows one line of an order detail from a PaymentOrderState::Row: a fixed-width title label, a
 * wrapping content label, a notice label under them and a one-pixel separator. The constructor
 * builds the widgets once. setRow can run again on every render, and it resets each label's text,
 * format and visibility, so nothing from an earlier row lingers.
 */
#include "payments/OrderDetailRow.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The width of the title column; the notice is indented by the same amount.
constexpr int kTitleWidth = 80;
constexpr int kNoticeWidth = 210;

QString colouredSpan(const QString &text, const QColor &color)
{
    // The text is escaped before wrapping, so only the span markup itself is HTML; color.name()
    // gives the "#rrggbb" form.
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(color.name(), text.toHtmlEscaped());
}

} // namespace

QLabel *OrderDetailRow::label(QWidget *parent, const QString &name, TextStyle style, const QColor &color)
{
    QLabel *label = new PlainLabel(parent);
    label->setObjectName(name);
    // Plain text by default, so a label's text is never read as markup unless setRow switches the
    // content label.
    label->setTextFormat(Qt::PlainText);
    Theme::setTextStyle(label, style, color);
    return label;
}

OrderDetailRow::OrderDetailRow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InfoTableViewCell"));
    setAutoFillBackground(true);
    Theme::fill(this, Theme::cellColor());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Theme::sideMargins());
    column->setSpacing(0);
    auto *lineWidget = new QWidget(this);
    lineWidget->setFixedHeight(Theme::rowHeight());
    auto *line = new QHBoxLayout(lineWidget);
    line->setContentsMargins(0, 0, 0, 0);
    m_title = label(lineWidget, QStringLiteral("title"), TextStyle::Body, Theme::secondaryTextColor());
    m_title->setFixedWidth(kTitleWidth);
    line->addWidget(m_title);
    m_content = label(lineWidget, QStringLiteral("content"), TextStyle::Body, Theme::textColor());
    m_content->setWordWrap(true);
    line->addWidget(m_content, 1);
    column->addWidget(lineWidget);
    m_notice = label(this, QStringLiteral("lblNotice"), TextStyle::Note, Theme::alertAccentColor());
    m_notice->setWordWrap(true);
    // The notice is indented by its left margin, so its maximum width adds that margin back: 80 +
    // 210 = 290.
    m_notice->setMaximumWidth(kNoticeWidth + kTitleWidth);
    m_notice->setContentsMargins(kTitleWidth, 0, 0, 8);
    m_notice->hide();
    column->addWidget(m_notice);
    auto *separator = new QWidget(this);
    separator->setFixedHeight(1);
    separator->setAutoFillBackground(true);
    Theme::fill(separator, Theme::separatorColor());
    column->addWidget(separator);
}

void OrderDetailRow::setRow(const PaymentOrderState::Row &row)
{
    m_row = row;
    m_title->setText(row.title);
    // chopped(1) needs at least one character, so empty content takes the plain branch. For
    // "12.50元" the span gets "12.50" in the tint colour and "元" in the text colour.
    if (row.isAmount && !row.content.isEmpty()) {
        // Built here from escaped parts only.
        m_content->setTextFormat(Qt::RichText);
        m_content->setText(colouredSpan(row.content.chopped(1), Theme::systemTintColor())
                           + colouredSpan(row.content.right(1), Theme::textColor()));
        // The unstyled value is kept in a property because text() now returns markup; the plain
        // branch clears it.
        m_content->setProperty("plainText", row.content);
    } else {
        // The format is reset every time because the same label may have shown an amount before.
        m_content->setTextFormat(Qt::PlainText);
        m_content->setText(row.content);
        m_content->setProperty("plainText", QVariant());
    }
    m_notice->setText(row.notice);
    // An empty notice is hidden, so it takes no room in the layout.
    m_notice->setVisible(!row.notice.isEmpty());
}
