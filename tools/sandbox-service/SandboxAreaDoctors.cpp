/*
 * Rewrites successful fixture answers for doctor information and schedules so they describe one
 * area doctor. For 100507, the doctor's listed fields replace those in data. For the schedule
 * codes, each dataList entry gets the doctor's fields, the title under both docTitle and
 * docTitleName, and an schId prefixed with the docId. Failed answers and other codes pass through
 * unchanged.
 */
#include "sandbox-service/SandboxAreaDoctors.h"

#include "platform/json/ServiceValue.h"

#include <QJsonArray>

namespace {

const char *const kScheduleCodes[] = {"10070201", "10070401", "10070601", "10071701"};

bool isScheduleCode(const QString &funcode)
{
    for (const char *code : kScheduleCodes)
        if (funcode == QLatin1String(code))
            return true;
    return false;
}

} // namespace

bool SandboxAreaDoctors::isDoctorCode(const QString &funcode)
{
    return funcode == QLatin1String("100507") || isScheduleCode(funcode);
}

QJsonObject SandboxAreaDoctors::apply(const QString &funcode, const QJsonObject &answer, const QJsonObject &doctor)
{
    if (answer.value(QStringLiteral("code")).toInt(-1) != 0 || !isDoctorCode(funcode))
        return answer;
    const QString docId = ServiceValue::text(doctor.value(QStringLiteral("docId")));
    QJsonObject data = answer.value(QStringLiteral("data")).toObject();
    if (funcode == QLatin1String("100507")) {
        // A doctor entry without a docId leaves the information answer as the fixtures gave it.
        if (docId.isEmpty())
            return answer;
        // The hospital's answer (name, expert and favourite flags) about this doctor.
        for (const char *key : {"docId", "docName", "docSex", "docTitle", "docPhoto", "deptId", "goodat", "intro"})
            if (doctor.contains(QLatin1String(key)))
                data.insert(QLatin1String(key), doctor.value(QLatin1String(key)));
    } else {
        QJsonArray schedules;
        // An empty doctor entry yields an empty dataList, so the area doctor shows no schedules.
        if (!docId.isEmpty()) {
            for (const QJsonValue &value : data.value(QStringLiteral("dataList")).toArray()) {
                QJsonObject schedule = value.toObject();
                for (const char *key :
                     {"docId", "docName", "docSex", "docPhoto", "goodat", "deptId", "deptName", "hosId"})
                    if (doctor.contains(QLatin1String(key)))
                        schedule.insert(QLatin1String(key), doctor.value(QLatin1String(key)));
                // The area list names the title in words.
                schedule.insert(QStringLiteral("docTitle"), doctor.value(QStringLiteral("docTitle")));
                schedule.insert(QStringLiteral("docTitleName"), doctor.value(QStringLiteral("docTitle")));
                // A "P" and the docId prefix the fixture schedule id, e.g. docId 42 and schId 7
                // give "P42-7", so the schedule ids are the doctor's own.
                schedule.insert(
                    QStringLiteral("schId"),
                    QStringLiteral("P%1-%2").arg(docId, ServiceValue::text(schedule.value(QStringLiteral("schId")))));
                schedules.append(schedule);
            }
        }
        data.insert(QStringLiteral("dataList"), schedules);
    }
    QJsonObject out = answer;
    out.insert(QStringLiteral("data"), data);
    return out;
}
