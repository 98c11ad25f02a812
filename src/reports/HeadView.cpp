/*
 * Builds the head of a lab report as a grid of caption and value pairs. Each value starts as a
 * no-data placeholder and gets an object name, so it can be found and filled through the
 * accessors.
 */
#include "reports/HeadView.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"

#include <QGridLayout>
#include <QLabel>

HeadView::HeadView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HeadView"));
    Theme::fill(this, Theme::cellColor());
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(Theme::sideMargins(10, 10));
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Puts a grey caption in the given column and its wrapping value in the next one, then returns
    // the value so the caller can keep it.
    auto pair = [&](const QString &caption, const char *name, int row, int column) {
        QLabel *title = new PlainLabel(caption, this);
        Theme::setTextStyle(title, TextStyle::Caption, Theme::secondaryTextColor());
        QLabel *value = new PlainLabel(QStringLiteral("暂无数据"), this);
        value->setObjectName(QString::fromLatin1(name));
        Theme::setTextStyle(value, TextStyle::Caption, Theme::textColor());
        value->setWordWrap(true);
        grid->addWidget(title, row, column);
        grid->addWidget(value, row, column + 1);
        return value;
    };
    m_reportNameLabel = pair(QStringLiteral("检验项目："), "reportNameLabel", 0, 0);
    // The name and the number have no second pair on their rows, so their values are placed again
    // to span columns 1 to 3.
    grid->addWidget(m_reportNameLabel, 0, 1, 1, 3);
    m_reportNumberLabel = pair(QStringLiteral("报告单号："), "reportNumberLabel", 1, 0);
    grid->addWidget(m_reportNumberLabel, 1, 1, 1, 3);
    m_reportTimeinLabel = pair(QStringLiteral("申请日期："), "reportTimeinLabel", 2, 0);
    m_reportTimeoutLabel = pair(QStringLiteral("报告日期："), "reportTimeoutLabel", 2, 2);
}
