#pragma once

#include <QImage>
#include <QString>

// The picture of a text as a QR code: the text's UTF-8 bytes at
// error-correction level M, one pixel per module with a quiet zone of four
// modules, enlarged by a whole factor without smoothing (every module stays a
// sharp square) and centred on white, 8-bit grey, `side` pixels square.
class QrCodeImage
{
public:
    static constexpr int defaultSide = 210;

    // A null image when the text cannot be encoded (empty or too long).
    static QImage create(const QString &text, int side = defaultSide);
    // The code at one pixel per module, quiet zone included.
    static QImage modules(const QString &text);
};
