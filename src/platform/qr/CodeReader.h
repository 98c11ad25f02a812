#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// Reads one bar code or QR code from a picture, looking only inside a window
// of it. The kinds a scanner reads, in the order a camera reader is asked for
// them.
class CodeReader
{
public:
    // Code39Mod43: a Code 39 label whose last character is its mod 43 check;
    // it is read without that character. With both Code 39 kinds asked for, a
    // label whose last character checks is taken as the mod 43 kind.
    enum class Symbology { UpcE, Code39, Code39Mod43, Ean13, Ean8, Code93, Code128, Pdf417, Qr, Aztec };

    struct Code
    {
        QString text;
        Symbology symbology = Symbology::Qr;
        QString eccLevel; // as the code states it ("M"), where it has one
        QByteArray bytes; // the content as stored in the code
    };

    static QList<Symbology> scannerSymbologies();

    explicit CodeReader(QList<Symbology> symbologies = scannerSymbologies());

    // The first code found inside the window (the whole picture when the window
    // is empty); false when there is none.
    bool read(const QImage &picture, const QRect &window, Code *code) const;

private:
    QList<Symbology> m_symbologies;
};
