#pragma once

#include <QLatin1String>

// Every notification the app posts by name, and the name's text. A screen
// names one of these; no free-typed names.
enum class NotificationName {
    CodeScanner,           // object: the text the code scanner read (QString)
    SignedInPersonChanged, // no object: someone signed in or out (read psnId)
    PasswordReset,         // object: the account whose password was just reset (QString)
};

inline QLatin1String notificationNameText(NotificationName name)
{
    switch (name) {
    case NotificationName::CodeScanner:
        return QLatin1String("CodeScanner");
    case NotificationName::SignedInPersonChanged:
        return QLatin1String("SignedInPersonChanged");
    case NotificationName::PasswordReset:
        return QLatin1String("PasswordReset");
    }
    return QLatin1String();
}
