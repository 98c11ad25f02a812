#include "platform/ui/HtmlText.h"

#include <QTextDocument>

namespace HtmlText {

QString plainText(const QString &html)
{
    if (html.isEmpty())
        return QString();
    QTextDocument document;
    document.setHtml(html);
    // toPlainText turns non-breaking spaces into plain ones; a picture leaves
    // an object mark, which a label has no use for. The rich-text reader
    // never loads pictures or other resources named in the text.
    QString text = document.toPlainText();
    text.remove(QChar(0xFFFC));
    return text;
}

} // namespace HtmlText
