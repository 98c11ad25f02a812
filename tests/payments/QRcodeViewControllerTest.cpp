/*
 * Checks that the QR code screen draws its value as a code that a reader decodes back to the same
 * UTF-8 text at error-correction level M, within 210 pixels a side. It also checks that the screen
 * shows the value and note in their labels and sends no request. One case is a short value with a
 * note and the other a long mixed-script value without one, whose empty note hides its label.
 */
#include "payments/QRcodeViewController.h"
#include "platform/qr/CodeReader.h"
#include "support/ScreenHarness.h"

#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

TEST(QRcodeViewControllerTest, CodeDecodesToTheTextAtLevelMWithinItsSide)
{
    struct Case
    {
        QString value;
        QString note;
    };
    const Case cases[] = {
        {QStringLiteral("GH1"), QStringLiteral("请在自助机扫码取号")},
        {QStringLiteral("挂号订单GH202612150001|示范市第一人民医院|心血管内科|王建国|2026/12/15 上午 08:30-09:00|"
                        "0012345678|110101199003071234|13800138000|挂号费15.00元"),
         QString()},
    };
    for (const Case &c : cases) {
        // A fresh harness for each case keeps each screen and its request log apart.
        ScreenHarness h;
        auto *screen = new QRcodeViewController;
        screen->setTitle(QStringLiteral("挂号详情"));
        screen->setQrValue(c.value);
        screen->setStrPrint(c.note);
        h.showInStack(screen);
        h.flush();
        const QPixmap picture = screen->qrCodeImageView()->pixmap();
        ASSERT_FALSE(picture.isNull());
        EXPECT_LE(picture.width(), 210);
        EXPECT_LE(picture.height(), 210);
        CodeReader reader({CodeReader::Symbology::Qr});
        CodeReader::Code code;
        // If decoding fails, the streamed value length shows which case broke.
        ASSERT_TRUE(reader.read(picture.toImage(), {}, &code)) << c.value.size();
        EXPECT_EQ(code.text, c.value);
        // Comparing the raw bytes as well as the text pins the encoding to UTF-8.
        EXPECT_EQ(code.bytes, c.value.toUtf8());
        EXPECT_EQ(code.eccLevel, QStringLiteral("M"));
        EXPECT_EQ(screen->lblQrValue()->text(), c.value);
        EXPECT_EQ(screen->lblPrint()->text(), c.note);
        EXPECT_EQ(screen->lblPrint()->isVisibleTo(screen), !c.note.isEmpty()) << "no note takes no room";
        EXPECT_EQ(h.http.requests().size(), 0);
    }
}

} // namespace
