#include "platform/ui/TextLengthLimit.h"

#include <QLineEdit>

namespace TextLengthLimit {

QString cut(const QString &text, int limit)
{
    if (limit < 1 || text.size() <= limit)
        return text;
    int end = limit;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

void apply(QLineEdit *field, int limit)
{
    if (!field || limit < 1)
        return;
    // Not setMaxLength: it refuses keys at the limit but counts UTF-16 units
    // and splits a surrogate pair on paste.
    QObject::connect(field, &QLineEdit::textChanged, field, [field, limit](const QString &text) {
        const QString kept = cut(text, limit);
        if (kept.size() == text.size())
            return;
        const int cursor = std::min(field->cursorPosition(), int(kept.size()));
        field->setText(kept);
        field->setCursorPosition(cursor);
    });
}

} // namespace TextLengthLimit
