/*
 * Colours ranges of a label's text and shows the result as rich text. displayedText decides
 * whether "暂无数据" is appended. coloredRanges cuts that shown text into ranges.
 * setAttributedTextWithText writes both into a QTextDocument and gives the label its HTML.
 */
#include "common/AttributeText.h"

#include <QLabel>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

QString AttributeText::noDataText()
{
    return QStringLiteral("暂无数据");
}

QString AttributeText::displayedText(const QString &text, const QList<int> &startPos)
{
    // With no positions both are 0, the span is 0, and only an empty text gets "暂无数据".
    const int first = startPos.isEmpty() ? 0 : startPos.first();
    const int last = startPos.isEmpty() ? 0 : startPos.last();
    // Compared as unsigned: positions given in reverse order count as a span
    // longer than any text.
    const quint64 span = quint64(qint64(last) - qint64(first));
    // "姓名:" (3 characters) with positions {0, 3} has span 3, so it shows "姓名:暂无数据", while "姓名:x"
    // is left as is; positions {5, 2} wrap to a huge span, so the words are always appended.
    if (quint64(text.size()) <= span)
        return text + noDataText();
    return text;
}

QList<AttributeText::ColoredRange> AttributeText::coloredRanges(const QString &text, const QList<int> &startPos,
                                                                const QList<QColor> &colors)
{
    // Measured on the shown text, so the last range also covers the appended words.
    const int size = int(displayedText(text, startPos).size());
    QList<ColoredRange> ranges;
    for (int i = 0; i < startPos.size(); ++i) {
        if (i >= colors.size() || !colors.at(i).isValid())
            break;
        // Each start is kept inside the text and each end at or after its start, so no range is
        // negative: positions {3, 1} on 10 characters give (3, 0) and (1, 9).
        const int start = std::clamp(startPos.at(i), 0, size);
        const int end = i + 1 < startPos.size() ? std::clamp(startPos.at(i + 1), start, size) : size;
        ranges.append({start, end - start, colors.at(i)});
    }
    return ranges;
}

void AttributeText::setAttributedTextWithText(QLabel *label, const QString &text, const QList<int> &startPos,
                                              const QList<QColor> &colors, const QFont &font)
{
    if (!label)
        return;
    QTextDocument document;
    // The label's font is the base, so text outside the ranges keeps the label's look.
    document.setDefaultFont(label->font());
    QTextCursor cursor(&document);
    cursor.insertText(displayedText(text, startPos));
    QTextCharFormat format;
    format.setFont(font);
    for (const ColoredRange &range : coloredRanges(text, startPos, colors)) {
        format.setForeground(range.color);
        cursor.setPosition(range.start);
        cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
        // Merged rather than set, so only the font and the colour of the range change.
        cursor.mergeCharFormat(format);
    }
    label->setTextFormat(Qt::RichText);
    label->setText(document.toHtml());
}
