#include "platform/qr/CodeReader.h"

#include <ZXing/ReadBarcode.h>

namespace {

ZXing::BarcodeFormat format(CodeReader::Symbology symbology)
{
    using S = CodeReader::Symbology;
    using F = ZXing::BarcodeFormat;
    switch (symbology) {
    case S::UpcE:
        return F::UPCE;
    case S::Code39:   // with or without its check character (mod 43)
        return F::Code39;
    case S::Ean13:
        return F::EAN13;
    case S::Ean8:
        return F::EAN8;
    case S::Code93:
        return F::Code93;
    case S::Code128:
        return F::Code128;
    case S::Pdf417:
        return F::PDF417;
    case S::Qr:
        return F::QRCode;
    case S::Aztec:
        return F::Aztec;
    }
    return F::None;
}

bool symbology(ZXing::BarcodeFormat f, CodeReader::Symbology *out)
{
    for (auto s : {CodeReader::Symbology::UpcE, CodeReader::Symbology::Code39, CodeReader::Symbology::Ean13,
                   CodeReader::Symbology::Ean8, CodeReader::Symbology::Code93, CodeReader::Symbology::Code128,
                   CodeReader::Symbology::Pdf417, CodeReader::Symbology::Qr, CodeReader::Symbology::Aztec}) {
        if (format(s) == f) {
            *out = s;
            return true;
        }
    }
    return false;
}

} // namespace

QList<CodeReader::Symbology> CodeReader::scannerSymbologies()
{
    return {Symbology::UpcE, Symbology::Code39, Symbology::Ean13, Symbology::Ean8, Symbology::Code93,
            Symbology::Code128, Symbology::Pdf417, Symbology::Qr, Symbology::Aztec};
}

CodeReader::CodeReader(QList<Symbology> symbologies) : m_symbologies(std::move(symbologies)) {}

bool CodeReader::read(const QImage &picture, const QRect &window, Code *code) const
{
    if (picture.isNull() || m_symbologies.isEmpty())
        return false;
    const QRect area = window.isEmpty() ? picture.rect() : window.intersected(picture.rect());
    if (area.isEmpty())
        return false;
    const QImage grey = picture.copy(area).convertToFormat(QImage::Format_Grayscale8);

    ZXing::BarcodeFormats formats;
    for (Symbology s : m_symbologies)
        formats |= format(s);
    ZXing::DecodeHints hints;
    hints.setFormats(formats);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    Symbology found;
    if (!result.isValid() || !symbology(result.format(), &found))
        return false;
    if (code) {
        code->text = QString::fromStdString(result.text());
        code->symbology = found;
        code->eccLevel = QString::fromStdString(result.ecLevel());
        const auto &bytes = result.bytes();
        code->bytes = QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    }
    return true;
}
