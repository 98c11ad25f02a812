/*
 * Builds the QR picture in two steps: the engine draws one pixel per module, then create()
 * enlarges that picture and centres it on a white square.
 */
#include "platform/qr/QrCodeImage.h"

#include "platform/qr/CodeEngine.h"
#include "platform/qr/CodeEngineLoader.h"

#include <QPainter>

QImage QrCodeImage::modules(const QString &text)
{
    if (text.isEmpty())
        return {};
    const CodeEngine *engine = CodeEngineLoader::engine();
    return engine ? engine->qrModules(text) : QImage();
}

QImage QrCodeImage::create(const QString &text, int side)
{
    const QImage code = modules(text);
    if (code.isNull() || side <= 0)
        return {};
    const int larger = qMax(code.width(), code.height());
    // A code with more modules than the side cannot get a whole factor, so it is shrunk to fit
    // instead.
    if (larger > side) // too many modules for whole pixels: nearest neighbour still keeps edges hard
        return code.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation);
    // Example: a 29-module code at side 210 gets factor 7, scales to 203 pixels, and is drawn at
    // offset 3.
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
