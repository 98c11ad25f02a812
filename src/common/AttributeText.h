#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

class QLabel;

// Coloured ranges in a label's text: range i runs from startPos[i] to
// startPos[i + 1] (the last one to the end) in colors[i] and the font; the
// text before the first position keeps the label's own look. A text no
// longer than the span of the positions gets "暂无数据" appended, so an
// empty value after a caption shows as missing.
namespace AttributeText {

struct ColoredRange
{
    int start = 0;
    int length = 0;
    QColor color;
    bool operator==(const ColoredRange &other) const = default;
};

QString noDataText();

// The text as shown, with "暂无数据" appended where it applies.
QString displayedText(const QString &text, const QList<int> &startPos);
// The ranges over displayedText(), stopping at the first missing or invalid
// colour; positions outside the text are kept inside it.
QList<ColoredRange> coloredRanges(const QString &text, const QList<int> &startPos, const QList<QColor> &colors);

void setAttributedTextWithText(QLabel *label, const QString &text, const QList<int> &startPos,
                               const QList<QColor> &colors, const QFont &font);
}
