#include "platform/ui/SvgImage.h"
#include "registration/models/RegistrationRecordRules.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

// Every stamp the record rules can name is a picture of the app, and it draws.
TEST(StatusStampPicturesTest, EveryStampTheRulesNameIsDrawn)
{
    TestEnvironment env;
    QSet<QString> pictures;
    const char *codes[] = {"0", "10", "20", "21", "30", "40", "45", "50", "51", "60", "70", "80", "90", "99", "x"};
    // Both overrides: a no-payment appointment turns the registered and refunded stamps.
    for (const char *type : {"1", "4"}) {
        for (const char *code : codes) {
            SingleRegistration record;
            record.orderStatus = QString::fromUtf8(code);
            record.registerType = QString::fromUtf8(type);
            pictures.insert(RegistrationRecordRules::statusStamp(record, HospitalParameters()).picture);
        }
    }
    EXPECT_EQ(pictures.size(), 10);
    for (const QString &picture : pictures) {
        const QString path = QStringLiteral(":/images/%1.svg").arg(picture);
        EXPECT_TRUE(QFile::exists(path)) << picture.toStdString();
        EXPECT_FALSE(SvgImage::pixmap(path, QSize(80, 80)).isNull()) << picture.toStdString();
    }
}
