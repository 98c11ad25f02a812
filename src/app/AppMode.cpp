/*
 * Reads the appMode configuration value as an integer through KQConfigure.
 */
#include "app/AppMode.h"

#include "platform/foundation/AppConfig.h"
#include "service/KQConfigure.h"

int AppMode::value()
{
    return KQConfigure::intValue(AppConfig::instance().value(QStringLiteral("appMode")));
}
