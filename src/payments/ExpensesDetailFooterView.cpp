/*
 * Builds the fixed-height footer of an expense sheet as a two-column grid: a grey caption on the
 * left and an empty, right-aligned value label on the right for each of nine rows. The value
 * labels sit in m_labels in row order, so the header's accessors reach them by index and the
 * caller fills their text.
 */
#include "payments/ExpensesDetailFooterView.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QLabel>

ExpensesDetailFooterView::ExpensesDetailFooterView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ExpensesDetailFooterView"));
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_StyledBackground);
    Theme::fill(this, Theme::cellColor());
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(Theme::sideMargins(15, 15));
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(0);
    // Index i of names, captions and m_labels describes the same row. Reordering one array without
    // the others puts values under the wrong caption and changes which label each accessor
    // returns.
    const char *names[9] = {"lblHosName",   "lblHosNumber", "lblName",           "lblDeptName", "lblHosDate",
                            "lblCheckDate", "lblFeeType",   "lblPrepaidPayment", "lblBalance"};
    const QString captions[9] = {QStringLiteral("医院"), QStringLiteral("住院号"),   QStringLiteral("姓名"),
                                 QStringLiteral("科室"), QStringLiteral("住院日期"), QStringLiteral("查询日期"),
                                 QStringLiteral("费别"), QStringLiteral("预交金"),   QStringLiteral("余额")};
    for (int i = 0; i < 9; ++i) {
        QLabel *caption = new PlainLabel(captions[i], this);
        Theme::setTextStyle(caption, TextStyle::Caption, Theme::secondaryTextColor());
        grid->addWidget(caption, i, 0);
        m_labels[i] = new PlainLabel(this);
        m_labels[i]->setObjectName(QString::fromLatin1(names[i]));
        Theme::setTextStyle(m_labels[i], TextStyle::Caption, Theme::textColor());
        m_labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(m_labels[i], i, 1);
    }
    // Only the value column stretches, so captions keep their natural width and values sit against
    // the right margin.
    grid->setColumnStretch(1, 1);
}
