/*
 * Crops a picture to the requested window, converts it to 8-bit grey and passes it to the lazily
 * loaded engine with the wanted kinds. Because the engine reports both Code 39 kinds as plain
 * Code39, a result of that kind is checked again here against the mod 43 rule, which decides
 * between the two kinds.
 */
#include "platform/qr/CodeReader.h"

#include "platform/qr/CodeEngine.h"
#include "platform/qr/CodeEngineLoader.h"

#include <optional>
#include <string_view>

namespace {

// The text without its check character when its last character is the mod 43
// check of the others; none otherwise.
std::optional<QString> withoutMod43Check(const QString &text)
{
    static constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    // A single character has no others to check against, so the text needs at least two
    // characters.
    if (text.size() < 2)
        return std::nullopt;
    int sum = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character's value is its position in the alphabet. Anything outside it, including
        // non-ASCII, means the text cannot carry a mod 43 check.
        const size_t value = c.unicode() < 0x80 ? alphabet.find(char(c.unicode())) : std::string_view::npos;
        if (value == std::string_view::npos)
            return std::nullopt;
        sum += int(value);
    }
    // Example: for "ABL", A=10 and B=11 sum to 21, alphabet[21] is 'L', so the result is "AB".
    if (QLatin1Char(alphabet[size_t(sum % 43)]) != text.back())
        return std::nullopt;
    return text.left(text.size() - 1);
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
    // A window lying wholly outside the picture intersects to an empty area, and the read then
    // fails.
    const QRect area = window.isEmpty() ? picture.rect() : window.intersected(picture.rect());
    if (area.isEmpty())
        return false;
    const CodeEngine *engine = CodeEngineLoader::engine();
    if (!engine)
        return false;
    const QImage grey = picture.copy(area).convertToFormat(QImage::Format_Grayscale8);
    Code found;
    if (!engine->read(grey, m_symbologies, &found))
        return false;
    if (found.symbology == Symbology::Code39) {
        const std::optional<QString> checked =
            m_symbologies.contains(Symbology::Code39Mod43) ? withoutMod43Check(found.text) : std::nullopt;
        if (checked) {
            found.text = *checked;
            found.symbology = Symbology::Code39Mod43;
        } else if (!m_symbologies.contains(Symbology::Code39)) {
            return false;
        }
    }
    if (code)
        *code = found;
    return true;
}
