/*
 * Implements the engine on ZXing. Reading maps the requested kinds to a set of ZXing formats,
 * decodes the grey buffer in place and maps the found format back to a kind. Drawing encodes the
 * text as a QR matrix and turns it into a grey image. pcCodeEngine exports a single static
 * instance under the symbol the loader resolves.
 */
#include "platform/qr/engine/ZxingCodeEngine.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <ZXing/ReadBarcode.h>

#include <exception>
#include <string>

namespace {

constexpr int eccLevelM = 4; // ZXing's 0-8 scale: 4 is level M
constexpr int quietZone = 4;

ZXing::BarcodeFormat format(CodeReader::Symbology symbology)
{
    using S = CodeReader::Symbology;
    using F = ZXing::BarcodeFormat;
    switch (symbology) {
    case S::UpcE:
        return F::UPCE;
    case S::Code39:
    case S::Code39Mod43: // the check character is the reader's to validate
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
    // Reached only for a value outside the enum; it adds no format to the set.
    return F::None;
}

bool symbology(ZXing::BarcodeFormat f, CodeReader::Symbology *out)
{
    // Code39Mod43 is left out, so a Code 39 result always comes back as Code39 and CodeReader
    // decides between the two kinds. The reverse lookup goes through format() so that both
    // directions stay in step.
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

bool ZxingCodeEngine::read(const QImage &grey, const QList<CodeReader::Symbology> &symbologies,
                           CodeReader::Code *code) const
{
    ZXing::BarcodeFormats formats;
    for (CodeReader::Symbology s : symbologies)
        formats |= format(s);
    ZXing::DecodeHints hints;
    hints.setFormats(formats);
    // Try-harder and rotation let a sideways or faint label in a camera frame still be found.
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    // The row stride comes from bytesPerLine, because QImage may pad rows beyond their width.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::Result result;
    try {
        result = ZXing::ReadBarcode(view, hints);
    } catch (const std::exception &) {
        // A detector throws on some frames (an 8x8 grey one, say): no code in it.
        return false;
    }
    CodeReader::Symbology found;
    // A result whose format matches no listed kind is treated as no code.
    if (!result.isValid() || !symbology(result.format(), &found))
        return false;
    code->text = QString::fromStdString(result.text());
    code->symbology = found;
    code->eccLevel = QString::fromStdString(result.ecLevel());
    const auto &bytes = result.bytes();
    // The raw bytes are copied so the Code does not depend on the lifetime of the ZXing result.
    code->bytes = QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    return true;
}

QImage ZxingCodeEngine::qrModules(const QString &text) const
{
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

// extern "C" keeps the name unmangled so it matches PC_CODE_ENGINE_SYMBOL. The static instance
// lives for the whole process, so the returned pointer stays valid.
extern "C" Q_DECL_EXPORT const CodeEngine *pcCodeEngine()
{
    static const ZxingCodeEngine engine;
    return &engine;
}
