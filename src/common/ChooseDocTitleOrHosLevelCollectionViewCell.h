#pragma once

#include "common/SelectableButton.h"

// An item of the title and level grid: its text on a rounded container, the
// theme colour with white text when selected, light grey with dark text
// otherwise. Its size is the text in 14 points plus 22.5 wide, 37 high.
class ChooseDocTitleOrHosLevelCollectionViewCell : public SelectableButton
{
    Q_OBJECT
public:
    explicit ChooseDocTitleOrHosLevelCollectionViewCell(const QString &text, QWidget *parent = nullptr);

    static QSize itemSize(const QString &text);
    QSize sizeHint() const override { return itemSize(text()); }
    QSize minimumSizeHint() const override { return sizeHint(); }
};
