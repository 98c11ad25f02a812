#include "platform/ui/SvgImage.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kIcon = QStringLiteral(":/images/TabIconInfo.svg");

// The colour of the most opaque pixel, without its opacity: a tinted icon's only colour.
QRgb inkOf(const QPixmap &picture)
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QRgb ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > qAlpha(ink))
                ink = image.pixel(x, y);
    return ink | 0xff000000u;
}

} // namespace

// The app's pictures are drawn once for each size and tint and then shared;
// another size or tint is a drawing of its own.
TEST(SvgImageTest, TheAppsPicturesAreDrawnOncePerSizeAndTint)
{
    struct Case
    {
        const char *name;
        QSize size;
        QColor tint;
    };
    const QList<Case> cases{
        {"blue", {24, 24}, QColor(0, 0, 255)},
        {"red", {24, 24}, QColor(255, 0, 0)},
        {"larger blue", {48, 48}, QColor(0, 0, 255)},
    };
    QList<qint64> keys;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QPixmap first = SvgImage::pixmap(kIcon, c.size, c.tint);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.size(), c.size);
        EXPECT_EQ(inkOf(first), c.tint.rgb());
        EXPECT_EQ(SvgImage::pixmap(kIcon, c.size, c.tint).cacheKey(), first.cacheKey());
        EXPECT_FALSE(keys.contains(first.cacheKey()));
        keys << first.cacheKey();
    }
}

// A picture outside the app's resources may change: it is read every time.
TEST(SvgImageTest, AFileOutsideTheResourcesIsReadAnewEachTime)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mark.png"));
    for (const QColor &colour : {QColor(Qt::red), QColor(Qt::green)}) {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path));
        EXPECT_EQ(inkOf(SvgImage::pixmap(path, QSize(8, 8))), colour.rgb());
    }
}
