/*
 * Reads appMode from the app configuration and returns it as an integer through IntegerValue.
 */
#include "core/AppMode.h"

#include "platform/foundation/AppConfig.h"
#include "platform/json/IntegerValue.h"

int AppMode::value()
{
    return IntegerValue::of(AppConfig::instance().value(QStringLiteral("appMode")));
}
