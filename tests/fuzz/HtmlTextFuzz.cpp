// Service texts in HTML reduced to plain text, by the labels' reader and by
// the news summaries'.
#include "FuzzTarget.h"

#include "hospitals/models/NewsText.h"
#include "platform/ui/HtmlText.h"

#include <cstdlib>

PC_FUZZ_TARGET(fuzzHtmlText)
{
    fuzzSetUpOnce();
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // A picture's object mark never reaches a label.
    if (HtmlText::plainText(html).contains(QChar(0xFFFC)))
        std::abort();
    const QString summary = NewsText::summary(html);
    if (summary.size() > NewsText::kSummaryLength + 3)
        std::abort();
    if (!summary.isEmpty() && summary.back().isHighSurrogate())
        std::abort();
    (void)NewsText::plainText(html);
    (void)NewsText::dayOfMilliseconds(html);
    return 0;
}
