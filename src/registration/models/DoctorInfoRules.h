#pragma once

#include "registration/models/DocInfoModel.h"
#include "models/HospitalParameters.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

// What the doctor screens derive from the doctor information (100507) and
// the favourite entries (100602).
class DoctorInfoRules
{
public:
    // The favourite button after an answer's isCollect.
    enum class Favourite { Add, Remove, Unchanged };

    // Absent or 1: add; 0 (also text that is no number): remove; other numbers: unchanged.
    static Favourite favouriteState(const QString &isCollect);
    // Empty for "不详".
    static QString docSex(const DocInfoModel &doctor);
    // docTitleName, else docTitle.
    static QString docTitleName(const DocInfoModel &doctor);
    static bool isExpert(const QString &isExperts);
    // IF_COLLECT 1 hides the favourite button.
    static bool favouritesOff(const HospitalParameters &parameters);

    // The introduction page: DOC_INTRO_URL with sysCode, docId and hosId
    // appended, each value percent-encoded; empty unless http or https.
    static QUrl introAddress(const HospitalParameters &parameters, const QString &sysCode, const QString &docId,
                             const QString &hosId);

    // What a doctor's row says the doctor is good at: "擅长：…", or "擅长：暂无" for nothing.
    static QString goodAtText(const QString &goodat);

    // The arguments of the favourite functions (sysCode is added by the call),
    // for the signed-in person and the chosen hospital.
    static QJsonObject addArgs(const QString &psnId, const QString &docId);
    static QJsonObject removeArgs(const QString &psnId, const QString &docId);
    static QJsonObject listArgs(const QString &psnId);
    static QJsonObject infoArgs(const QString &hosId, const QString &docId, const QString &psnId);
};
