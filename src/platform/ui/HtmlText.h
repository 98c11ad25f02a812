#pragma once

#include <QString>

// Service texts written in HTML, reduced to their characters for a label:
// tags dropped, entities resolved, paragraphs and line breaks kept as line
// ends. No web engine: the rich-text reader of the GUI library.
namespace HtmlText {

QString plainText(const QString &html);

} // namespace HtmlText
