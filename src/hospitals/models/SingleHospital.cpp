#include "hospitals/models/SingleHospital.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/StateValue.h"

bool SingleHospital::isListed() const
{
    // Only a flag that reads 0 and nothing else lists it: one that cannot be
    // read ("", a word, "NaN") is not "shown".
    return StateValue::of(QStringView(getIfShow())) == 0;
}

bool SingleHospital::isClickBlocked() const
{
    return ifClick == QLatin1String("1");
}

bool SingleHospital::isDimmed() const
{
    return IntegerValue::of(ifClick) == 1;
}
