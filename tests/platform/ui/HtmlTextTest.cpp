/*
 * Checks that service HTML becomes plain label text. Paragraphs and line breaks turn into
 * newlines, tags are dropped and entities decoded, and script, head and image content leave
 * nothing behind. Style sheets or pictures named in the markup are never opened or read.
 */
#include "platform/ui/HtmlText.h"

#include "support/FileOpenProbe.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(HtmlTextTest, ServiceHtmlBecomesTheCharactersOfALabel)
{
    // Pairs of UTF-8 markup and the text a label should get.
    const struct
    {
        const char *html;
        const char *text;
    } cases[] = {
        {"", ""},
        {"挂号须知", "挂号须知"},
        {"<p>挂号须知：</p><p>1. 请携带诊疗卡。</p>", "挂号须知：\n1. 请携带诊疗卡。"},
        {"第一行<br>第二行<br/>第三行", "第一行\n第二行\n第三行"},
        {"<b>30分钟</b>内完成<span style=\"color:red\">支付</span>", "30分钟内完成支付"},
        {"A &amp; B &lt;C&gt; &quot;D&quot; &#20320;&nbsp;好", "A & B <C> \"D\" 你 好"},
        {"<script>alert(1)</script>正文", "正文"},
        {"<html><head><title>标题</title><style>p{}</style></head><body>正文</body></html>", "正文"},
        {"<img src=\"https://example.org/x.png\">图后文字", "图后文字"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HtmlText::plainText(QString::fromUtf8(c.html)), QString::fromUtf8(c.text)) << c.html;
}

TEST(HtmlTextTest, StyleSheetsAndPicturesTheTextNamesAreNeverOpened)
{
    FileOpenProbe probe;
    // Each named resource is tried on its own ahead of ordinary body text, and the probe must
    // report no open after any of them.
    for (const QString &named : {probe.linkedStyleSheet(), probe.importedStyleSheet(), probe.picture()}) {
        HtmlText::plainText(named + QStringLiteral("<p>正文</p>"));
        EXPECT_FALSE(probe.opened()) << named.toStdString();
    }
}

TEST(HtmlTextDeathTest, AStyleSheetThatNeverEndsIsNotRead)
{
    // Reading /dev/zero as a style sheet grows the app without end: the child
    // must return within the alarm instead.
    EXPECT_EXIT(
        {
            alarm(3);
            HtmlText::plainText(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\">标题"));
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
}
