#pragma once

#include <QString>

// The identifier of this installation for the service, the stand-in for the
// phone's vendor identifier: a random UUID made on first use and kept under
// Library, so it stays the same across launches and goes with the app's data.
class DeviceIdentifier
{
public:
    // "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", upper case.
    static QString identifierForVendor();
    // The same without its hyphens (what the card functions send as appImei).
    static QString withoutHyphens();
};
