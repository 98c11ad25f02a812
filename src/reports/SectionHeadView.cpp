/*
 * Builds a fixed-height themed strip of four centred caption headings in one row, and
 * setColumnWidths gives each heading the width TestReportsTableViewCell::columnWidths assigns its
 * column, so the headings line up over the result rows. setColumnWidths reads the labels the
 * constructor stored in m_headings, in the order they were added.
 */
#include "reports/SectionHeadView.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"
#include "reports/TestReportsTableViewCell.h"

#include <QHBoxLayout>
#include <QLabel>

SectionHeadView::SectionHeadView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SectionHeadView"));
    Theme::fill(this, Theme::sectionHeaderColor());
    setFixedHeight(25);
    auto *row = new QHBoxLayout(this);
    // The headings stand over the columns of the rows, inside the same side margins.
    row->setContentsMargins(TestReportsTableViewCell::columnsLeft(), 0, TestReportsTableViewCell::columnsLeft(), 0);
    row->setSpacing(0);
    for (const QString &text :
         {QStringLiteral("项目"), QStringLiteral("结果"), QStringLiteral("参考范围"), QStringLiteral("单位")}) {
        QLabel *heading = new PlainLabel(text, this);
        heading->setAlignment(Qt::AlignCenter);
        Theme::setTextStyle(heading, TextStyle::Caption, Theme::secondaryTextColor());
        row->addWidget(heading);
        m_headings << heading;
    }
}

void SectionHeadView::setColumnWidths(int screenWidth)
{
    const QList<double> widths = TestReportsTableViewCell::columnWidths(screenWidth);
    // Heading i takes width i. Both lists hold four entries, and widths are truncated to int, so
    // 83.75 becomes 83.
    for (int i = 0; i < m_headings.size(); ++i)
        m_headings.at(i)->setFixedWidth(int(widths.at(i)));
}
