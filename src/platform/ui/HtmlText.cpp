#include "platform/ui/HtmlText.h"

#include "platform/ui/OfflineTextDocument.h"

namespace HtmlText {

QString plainText(const QString &html)
{
    if (html.isEmpty())
        return QString();
    OfflineTextDocument document;
    document.setHtml(html);
    // toPlainText turns non-breaking spaces into plain ones; a picture leaves
    // an object mark, which a label has no use for. The document loads no
    // style sheet or picture the text names (a /dev/zero would never end).
    QString text = document.toPlainText();
    text.remove(QChar(0xFFFC));
    return text;
}

} // namespace HtmlText
