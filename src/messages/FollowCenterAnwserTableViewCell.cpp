/*
 * Builds one answer option: a 20×20 check picture beside a wrapped label. setSelected records the
 * state, swaps the picture and tints the background. A left-button release inside the cell emits
 * tapped, but the cell never changes its own selection. The owner decides what a tap means and
 * calls setSelected.
 */
#include "messages/FollowCenterAnwserTableViewCell.h"

#include "platform/ui/PlainLabel.h"
#include "platform/ui/SvgImage.h"
#include "platform/ui/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

FollowCenterAnwserTableViewCell::FollowCenterAnwserTableViewCell(const QString &content, bool isMultiCheck,
                                                                 QWidget *parent)
    : QWidget(parent), m_isMultiCheck(isMultiCheck)
{
    setObjectName(QStringLiteral("checkCell"));
    setMinimumHeight(Theme::rowHeight());
    setCursor(Qt::PointingHandCursor);
    m_imageViewCheck = new PlainLabel(this);
    m_imageViewCheck->setFixedSize(20, 20);
    m_lblContent = new PlainLabel(content, this);
    m_lblContent->setObjectName(QStringLiteral("lblContent"));
    m_lblContent->setFont(Theme::font(TextStyle::Body));
    m_lblContent->setWordWrap(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(10);
    layout->addWidget(m_imageViewCheck);
    layout->addWidget(m_lblContent, 1);
    // This first call sets the unselected picture and background, so a new cell is never drawn
    // without its check mark.
    setSelected(false);
}

QString FollowCenterAnwserTableViewCell::content() const
{
    return m_lblContent->text();
}

void FollowCenterAnwserTableViewCell::setSelected(bool selected)
{
    m_selected = selected;
    // The multi-check flag picks the pair of pictures and the selected state picks one of the
    // pair. A multiple choice uses the multiCheck pair and a single choice uses the
    // ChooseCardCheck pair.
    const QString picture = m_isMultiCheck ? (selected ? QStringLiteral(":/images/multiCheck_YES.svg")
                                                       : QStringLiteral(":/images/multiCheck_NO.svg"))
                                           : (selected ? QStringLiteral(":/images/ChooseCardCheck_YES.svg")
                                                       : QStringLiteral(":/images/ChooseCardCheck_NO.svg"));
    m_imageViewCheck->setPixmap(SvgImage::pixmap(picture, QSize(20, 20)));
    Theme::fill(this, selected ? Theme::chosenOptionColor() : Theme::cellColor());
}

void FollowCenterAnwserTableViewCell::mouseReleaseEvent(QMouseEvent *event)
{
    // The position check means a press that is dragged off the cell before release is not a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit tapped();
    // The base handler still runs whether or not a tap was emitted.
    QWidget::mouseReleaseEvent(event);
}
