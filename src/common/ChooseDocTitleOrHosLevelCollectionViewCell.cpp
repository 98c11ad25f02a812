/*
 * Builds one checkable item of the title and level grid, styled by a sheet whose checked state
 * holds the selected colours, and gives the size the grid keeps for a text.
 */
#include "common/ChooseDocTitleOrHosLevelCollectionViewCell.h"

#include "platform/ui/Theme.h"

#include <QFontMetricsF>
#include <cmath>

ChooseDocTitleOrHosLevelCollectionViewCell::ChooseDocTitleOrHosLevelCollectionViewCell(const QString &text,
                                                                                       QWidget *parent)
    : SelectableButton(text, parent)
{
    setObjectName(QStringLiteral("item"));
    setFont(Theme::font(TextStyle::Caption));
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QPushButton { border: none; border-radius: 3px; background: %1; color: %2; "
                                 "padding: 0; }"
                                 "QPushButton:checked { background: %3; color: white; }")
                      .arg(Theme::css(Theme::filterItemColor()), Theme::css(Theme::emphasisTextColor()),
                           Theme::css(Theme::themeColor())));
}

// Measured with the caption font the constructor sets, so the size matches what is drawn: a text
// 40 wide gives ceil(62.5) = 63 by 37.
QSize ChooseDocTitleOrHosLevelCollectionViewCell::itemSize(const QString &text)
{
    const qreal width = QFontMetricsF(Theme::font(TextStyle::Caption)).horizontalAdvance(text) + 22.5;
    return QSize(int(std::ceil(width)), 37);
}
