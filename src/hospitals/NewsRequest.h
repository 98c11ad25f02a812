#pragma once

#include <QJsonObject>
#include <QString>

// Arguments of the news and information calls (100401, 100402, 100403);
// the request scope adds the system code.
class NewsRequest
{
public:
    // The chosen hospital's id, empty text when none is chosen.
    static QString chosenHospitalId();
    static QJsonObject typeArgs(const QString &hosId, const QString &typeId);
};
