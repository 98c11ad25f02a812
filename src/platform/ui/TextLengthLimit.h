#pragma once

#include <QString>

class QLineEdit;

// A field's length limit. Typed or pasted text longer than the limit is cut
// to the limit (the start of the text is kept), never refused as a whole,
// and a character made of two UTF-16 units is never split.
namespace TextLengthLimit {

// The text cut to at most limit characters; a limit below 1 means no limit.
QString cut(const QString &text, int limit);
// Keeps a line edit's text within the limit while the user types or pastes.
void apply(QLineEdit *field, int limit);

} // namespace TextLengthLimit
