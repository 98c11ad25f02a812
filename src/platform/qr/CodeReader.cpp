#include "platform/qr/CodeReader.h"

#include <ZXing/ReadBarcode.h>
#include <exception>

#include <optional>
#include <string>
#include <string_view>

namespace {

ZXing::BarcodeFormat format(CodeReader::Symbology symbology)
{
    using S = CodeReader::Symbology;
    using F = ZXing::BarcodeFormat;
    switch (symbology) {
    case S::UpcE:
        return F::UPCE;
    case S::Code39:
    case S::Code39Mod43: // the check character is ours to validate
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

// The text without its check character when its last character is the mod 43
// check of the others; none otherwise.
std::optional<std::string> withoutMod43Check(const std::string &text)
{
    static constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    if (text.size() < 2)
        return std::nullopt;
    int sum = 0;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        const size_t value = alphabet.find(text[i]);
        if (value == std::string_view::npos)
            return std::nullopt;
        sum += int(value);
    }
    if (alphabet[size_t(sum % 43)] != text.back())
        return std::nullopt;
    return text.substr(0, text.size() - 1);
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
    return {Symbology::UpcE,   Symbology::Code39,  Symbology::Code39Mod43, Symbology::Ean13, Symbology::Ean8,
            Symbology::Code93, Symbology::Code128, Symbology::Pdf417,      Symbology::Qr,    Symbology::Aztec};
}

CodeReader::CodeReader(QList<Symbology> symbologies) : m_symbologies(std::move(symbologies))
{ }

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
    ZXing::Result result;
    try {
        result = ZXing::ReadBarcode(view, hints);
    } catch (const std::exception &) {
        // A detector throws on some frames (an 8x8 grey one, say): no code in it.
        return false;
    }
    Symbology found;
    if (!result.isValid() || !symbology(result.format(), &found))
        return false;
    std::string text = result.text();
    if (found == Symbology::Code39) {
        const std::optional<std::string> checked =
            m_symbologies.contains(Symbology::Code39Mod43) ? withoutMod43Check(text) : std::nullopt;
        if (checked) {
            text = *checked;
            found = Symbology::Code39Mod43;
        } else if (!m_symbologies.contains(Symbology::Code39)) {
            return false;
        }
    }
    if (code) {
        code->text = QString::fromStdString(text);
        code->symbology = found;
        code->eccLevel = QString::fromStdString(result.ecLevel());
        const auto &bytes = result.bytes();
        code->bytes = QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    }
    return true;
}
