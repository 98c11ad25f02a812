#pragma once

#include "hospitals/models/SingleAttachment.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// A hospital's information (100501): with mapType "1" what the guide's
// introduction shows and the map's position, with "2" the home's banners and
// the registration notice. Every field may be absent.
struct HospitalInformation
{
    QString hosName;
    std::optional<QString> hosLevelName; // absent: the level reads "暂无"
    QString hosAddr;
    QString hosUrl;
    QString takeAddr;
    QString hosTel;
    QString hosIntro; // HTML-flavoured text
    QString hosPhoto;
    QString longitude; // as sent: handed to the map page
    QString latitude;
    QList<SingleAttachment> list; // banners
    QString orderProtocl;         // the registration notice, HTML; its CR LF line ends read as <br>

    // No data is an empty record; an answer that is no object is refused.
    static std::optional<HospitalInformation> from(const QJsonValue &answer);

    bool operator==(const HospitalInformation &) const = default;
};
