/*
 * Sends the update check to the service and hands a parsed UpdateInfo to the caller.
 * requestParameters builds the arguments from the app config and bundle info.
 * GetUpdateInfoWithSuccess sends them under funcode 100104 and drops any answer that
 * UpdateInfo::from refuses.
 */
#include "app/UpdateVersion.h"

#include "platform/foundation/AppConfig.h"
#include "platform/foundation/BundleInfo.h"
#include "service/HandlerBusiness.h"

#include <QJsonObject>

UpdateVersion &UpdateVersion::sharedManager()
{
    static UpdateVersion instance;
    return instance;
}

QJsonObject UpdateVersion::requestParameters()
{
    // All four arguments sit under "args"; phoneType is always the fixed "2", and "version"
    // carries the bundle's update date.
    return QJsonObject{
        {QStringLiteral("args"),
         QJsonObject{{QStringLiteral("syscode"), AppConfig::instance().string(QStringLiteral("systemCode"))},
                     {QStringLiteral("apkName"), BundleInfo::shortVersion()},
                     {QStringLiteral("phoneType"), QStringLiteral("2")},
                     {QStringLiteral("version"), BundleInfo::updateDate()}}}};
}

void UpdateVersion::GetUpdateInfoWithSuccess(std::function<void(const UpdateInfo &info)> success)
{
    HandlerBusiness::VantorServiceWithFuncode(QStringLiteral("100104"), requestParameters(),
                                              [success = std::move(success)](const QVariant &data, const QString &) {
                                                  const std::optional<UpdateInfo> info =
                                                      UpdateInfo::from(data.value<QJsonValue>());
                                                  // A refused answer or a null success callback ends
                                                  // here without a call.
                                                  if (info && success)
                                                      success(*info);
                                              });
}
