#pragma once

#include <QMap>
#include <QString>

// Told by the basic indicators editor once the service has taken the values.
class ChangeHealthBasicInfoViewControllerDelegate
{
public:
    virtual ~ChangeHealthBasicInfoViewControllerDelegate() = default;
    virtual void healthBasicInfoSaved(const QMap<QString, QString> &info) = 0;
};
