#pragma once

#include <QLatin1String>

// Every notification the app posts by name, and the name's text. A screen
// names one of these; no free-typed names.
enum class NotificationName {
    CodeScanner,   // object: the text the code scanner read (QString)
};

inline QLatin1String notificationNameText(NotificationName name)
{
    switch (name) {
    case NotificationName::CodeScanner:
        return QLatin1String("CodeScanner");
    }
    return QLatin1String();
}
