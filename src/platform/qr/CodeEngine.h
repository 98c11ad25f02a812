#pragma once

#include "platform/qr/CodeReader.h"

#include <QImage>
#include <QList>
#include <QString>

// What the bar code library (ZXing) does for us. It lives in a library of its
// own, libpc_code_engine.so, opened with the first code read or drawn, so a
// start that shows no code neither links nor loads the bar code library.
class CodeEngine
{
public:
    virtual ~CodeEngine() = default;

    // The first code of the given kinds in an 8-bit grey picture: its text as
    // the code holds it (a Code 39 label whole, check character and all),
    // its kind (Code39 for either Code 39 kind), level and bytes. False when
    // there is none.
    virtual bool read(const QImage &grey, const QList<CodeReader::Symbology> &symbologies,
                      CodeReader::Code *code) const = 0;
    // The text's UTF-8 bytes as a QR code at error-correction level M with a
    // quiet zone of four modules, one grey pixel per module; a null image
    // when the text cannot be encoded.
    virtual QImage qrModules(const QString &text) const = 0;
};

// The entry point of the code library.
using CodeEngineFunction = const CodeEngine *(*)();
#define PC_CODE_ENGINE_SYMBOL "pcCodeEngine"
