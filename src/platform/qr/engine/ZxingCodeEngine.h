#pragma once

#include "platform/qr/CodeEngine.h"

// The code engine on ZXing; the code library's only entry is pcCodeEngine().
class ZxingCodeEngine : public CodeEngine
{
public:
    bool read(const QImage &grey, const QList<CodeReader::Symbology> &symbologies,
              CodeReader::Code *code) const override;
    QImage qrModules(const QString &text) const override;
};
