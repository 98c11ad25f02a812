/*
 * Opens the outpatient registration certificate for a built visit and checks what it shows.
 * openCertificate stores a psnId, hands the visit to the screen before it opens, and flushes. So
 * the notice request has had its answer, if one was queued, before the checks run. The QR picture
 * is read back with CodeReader to prove its value, size and sharpness. The labels are found by
 * name, and the half-day code is shown as text.
 */
#include "RegistrationScreenTest.h"

#include "core/UserDefaultsUtils.h"
#include "platform/qr/CodeReader.h"
#include "registration/CertificateViewController.h"

#include <QLabel>

using namespace RegistrationTest;

namespace {

// Every field is fixed except the QR value and the half-day code, the two inputs these tests vary.
SingleRegist certificateVisit(const QString &qrValue, const QString &ampm)
{
    SingleRegist v;
    v.visitId = QStringLiteral("V1");
    v.qrValue = qrValue;
    v.queueNum = QStringLiteral("A012");
    v.deptName = QStringLiteral("心血管内科");
    v.patName = QStringLiteral("张三");
    v.sex = QStringLiteral("男");
    v.age = QStringLiteral("35");
    v.docName = QStringLiteral("王建国");
    v.fee = QStringLiteral("15.00");
    v.categorName = QStringLiteral("专家门诊");
    v.ampm = ampm;
    return v;
}

CertificateViewController *openCertificate(ScreenHarness &h, const SingleRegist &visit)
{
    // Saved before opening because the notice request carries it as psnId.
    UserDefaultsUtils::saveValue(QStringLiteral("880001"), QStringLiteral("psnId"));
    auto *screen = new CertificateViewController;
    screen->setModel(visit);
    openOverHome(h, screen);
    h.flush();
    return screen;
}

} // namespace

TEST(CertificateViewControllerTest, ShowsTheVisitWithItsQrCodeAndTheNotice)
{
    ScreenHarness h;
    // The notice comes as HTML. Its label shows only the text, with the tags dropped and &amp;
    // turned into &.
    h.http.answerData(QStringLiteral("10040401"), QJsonObject{{"content", "<p>请携带<b>身份证</b>&amp;就诊卡</p>"}});
    const QString value = QStringLiteral("GH202612120001-V1");
    CertificateViewController *screen = openCertificate(h, certificateVisit(value, "3"));
    EXPECT_EQ(screen->title(), QStringLiteral("门诊挂号凭证"));
    EXPECT_EQ(h.http.last(QStringLiteral("10040401")).args(),
              (QJsonObject{{"hosId", ""}, {"typeFlag", "11"}, {"psnId", "880001"}, {"sysCode", "5830264"}}));
    EXPECT_FALSE(ScreenHarness::busy(screen));

    const QPixmap picture = screen->imgView()->pixmap();
    ASSERT_FALSE(picture.isNull());
    // The picture's longer side is 210, whatever the length of the value.
    EXPECT_EQ(qMax(picture.width(), picture.height()), 210);
    CodeReader::Code code;
    // Decoding the picture must give back the visit's value, encoded at error correction level M.
    ASSERT_TRUE(CodeReader({CodeReader::Symbology::Qr}).read(picture.toImage(), QRect(), &code));
    EXPECT_EQ(code.text, value);
    EXPECT_EQ(code.eccLevel, QStringLiteral("M"));

    // Half-day code 3 shows as 白天.
    const QList<QPair<const char *, const char *>> labels{{"lblQrValue", "GH202612120001-V1"},
                                                          {"lblQueueNum", "A012"},
                                                          {"lblDeptName", "心血管内科"},
                                                          {"lblPatName", "张三"},
                                                          {"lblSex", "男"},
                                                          {"lblAge", "35"},
                                                          {"lblDocName", "王建国"},
                                                          {"lblFee", "15.00"},
                                                          {"lblCategory", "专家门诊"},
                                                          {"lblAmpm", "白天"},
                                                          {"lblNotice", "请携带身份证&就诊卡"}};
    for (const auto &[name, text] : labels) {
        QLabel *label = screen->label(QString::fromUtf8(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
    }
}

TEST(CertificateViewControllerTest, HalfDayLongValuesAndAMissingValue)
{
    // 1 shows as 上午 and 5 as 昼夜; 6 and an empty code both show nothing.
    for (const auto &[ampm, text] :
         QList<QPair<const char *, const char *>>{{"1", "上午"}, {"5", "昼夜"}, {"6", ""}, {"", ""}}) {
        ScreenHarness h;
        CertificateViewController *screen =
            openCertificate(h, certificateVisit(QStringLiteral("Q"), QString::fromUtf8(ampm)));
        EXPECT_EQ(screen->label(QStringLiteral("lblAmpm"))->text(), QString::fromUtf8(text)) << ampm;
    }

    // A long value has more modules and still fills 210 points, its modules sharp.
    ScreenHarness h;
    // 326 characters in all.
    const QString longValue = QStringLiteral("https://example.org/visit?") + QString(300, QLatin1Char('7'));
    CertificateViewController *screen = openCertificate(h, certificateVisit(longValue, "1"));
    const QImage image = screen->imgView()->pixmap().toImage();
    EXPECT_EQ(qMax(image.width(), image.height()), 210);
    // Every pixel's colour is collected. Exactly two colours means no module edge was blended into
    // an in-between shade by scaling.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_EQ(colours.size(), 2);
    CodeReader::Code code;
    ASSERT_TRUE(CodeReader({CodeReader::Symbology::Qr}).read(image, QRect(), &code));
    EXPECT_EQ(code.text, longValue);

    // Nothing to encode: the frame says so.
    ScreenHarness none;
    // An empty value gives no picture, and the frame shows 暂无二维码 instead.
    CertificateViewController *empty = openCertificate(none, certificateVisit(QString(), "1"));
    EXPECT_TRUE(empty->imgView()->pixmap().isNull());
    EXPECT_EQ(empty->imgView()->text(), QStringLiteral("暂无二维码"));
}
