#pragma once

#include <QJsonObject>
#include <QString>

// What the app bundle says about itself: display name, short version and the
// update date key. Read from the bundled ":/Info.json"; tests can replace it.
class BundleInfo
{
public:
    static QString displayName();
    static QString shortVersion();
    static QString updateDate(); // "KQUpdateDate"
    static QJsonObject info();

    static void setInfoForTesting(const QJsonObject &info);
    static void resetForTesting();
};
