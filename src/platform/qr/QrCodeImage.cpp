#include "platform/qr/QrCodeImage.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QPainter>
#include <string>

namespace {
constexpr int eccLevelM = 4; // ZXing's 0-8 scale: 4 is level M
constexpr int quietZone = 4;
}

QImage QrCodeImage::modules(const QString &text)
{
    if (text.isEmpty())
        return {};
    // The code holds the text's UTF-8 bytes. Plain ASCII needs no marker; any
    // other text is marked as UTF-8 (ECI), so readers do not take the bytes
    // for another character set.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    const std::wstring contents = text.toStdWString();
    try {
        const ZXing::BitMatrix matrix =
            ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                .setEncoding(ascii ? ZXing::CharacterSet::ISO8859_1 : ZXing::CharacterSet::UTF8)
                .setEccLevel(eccLevelM)
                .setMargin(quietZone)
                .encode(contents, 0, 0);
        QImage image(matrix.width(), matrix.height(), QImage::Format_Grayscale8);
        for (int y = 0; y < matrix.height(); ++y) {
            uchar *line = image.scanLine(y);
            for (int x = 0; x < matrix.width(); ++x)
                line[x] = matrix.get(x, y) ? 0 : 255;
        }
        return image;
    } catch (const std::exception &) {
        return {};
    }
}

QImage QrCodeImage::create(const QString &text, int side)
{
    const QImage code = modules(text);
    if (code.isNull() || side <= 0)
        return {};
    const int larger = qMax(code.width(), code.height());
    if (larger > side) // too many modules for whole pixels: nearest neighbour still keeps edges hard
        return code.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);
    const int factor = side / larger;
    const QImage scaled =
        code.scaled(code.width() * factor, code.height() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage((side - scaled.width()) / 2, (side - scaled.height()) / 2, scaled);
    painter.end();
    return image;
}
