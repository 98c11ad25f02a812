#include "health/models/PrescriptionText.h"

#include "platform/json/IntegerValue.h"
#include "platform/json/ServiceValue.h"

#include <algorithm>

namespace {

QJsonValue firstOf(const QJsonArray &drugs, const char *key)
{
    for (const QJsonValue &drug : drugs) {
        const QJsonValue value = drug.toObject().value(QLatin1String(key));
        if (!value.isUndefined() && !value.isNull() && !ServiceValue::text(value).isEmpty())
            return value;
    }
    return QJsonValue();
}
} // namespace

QJsonArray PrescriptionText::drugs(const QJsonValue &data)
{
    return data.toArray();
}

PrescriptionText::Drug PrescriptionText::drug(const QJsonObject &entry)
{
    Drug out;
    out.labelName = ServiceValue::text(entry.value(QStringLiteral("drugName")));
    out.labelAmount = ServiceValue::text(entry.value(QStringLiteral("drugSpec"))) + QString(10, u' ')
                      + QString::number(IntegerValue::of(entry.value(QStringLiteral("amount"))))
                      + ServiceValue::text(entry.value(QStringLiteral("units")));
    out.labelTimes = ServiceValue::text(entry.value(QStringLiteral("administration"))) + QStringLiteral(",  ")
                     + ServiceValue::text(entry.value(QStringLiteral("frequency"))) + QStringLiteral(",  ")
                     + ServiceValue::text(entry.value(QStringLiteral("dosage")))
                     + ServiceValue::text(entry.value(QStringLiteral("grugUnits"))) + QStringLiteral("/次");
    return out;
}

PrescriptionText::Head PrescriptionText::emptyHead()
{
    return {QStringLiteral("NO."),
            QString(),
            QStringLiteral("处方日期:"),
            QStringLiteral("诊断:"),
            QString(),
            QStringLiteral("医生:"),
            QStringLiteral("药师:"),
            QStringLiteral("费别:"),
            QStringLiteral("药费:")};
}

PrescriptionText::Head PrescriptionText::head(const QJsonArray &drugs)
{
    const auto field = [&drugs](const char *key) { return ServiceValue::text(firstOf(drugs, key)); };
    const QStringList place{field("prescHospital"), field("prescDept")};
    const QJsonValue amount = firstOf(drugs, "prescAmount");
    const double fee = ServiceValue::text(amount).toDouble();
    Head out;
    out.number = QStringLiteral("NO.") + field("prescNo");
    out.type = field("prescTypeName");
    out.date = QStringLiteral("处方日期:  ") + field("prescDate").left(10);
    out.diagnosis = QStringLiteral("诊断:  ") + field("diagnoseName");
    out.place = place.join(u'-');
    out.doctor = QStringLiteral("医生:  ") + field("doctor");
    out.pharmacist = QStringLiteral("药师:  ") + field("pharmacist");
    out.feeType = QStringLiteral("费别:  ") + field("payType");
    out.fee = QStringLiteral("药费:  ") + QString::number(fee, 'f', 2);
    return out;
}

int PrescriptionText::tableHeight(int drugCount, int room)
{
    return std::min(75 * drugCount + 205, room);
}
