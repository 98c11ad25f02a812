/*
 * Builds the display row of one registration record from the record and its own hospital's
 * parameters, mostly through RegistrationRecordRules, and derives the evaluate area, height,
 * button style and title from the row's two evaluate flags. orderDetail separately packs the order
 * detail screen's title and properties.
 */
#include "registration/models/RegistrationRecordRow.h"

#include "platform/json/IntegerValue.h"

RegistrationRecordRow RegistrationRecordRow::from(const SingleRegistration &record, const HospitalParameters &hospital)
{
    RegistrationRecordRow row;
    row.stamp = RegistrationRecordRules::statusStamp(record, hospital);
    // A non-zero IF_SATISFACTORIFY_ASSESS_OPEN sets both flags to "1", which hides the evaluate
    // area whatever the record says; otherwise the record's flags are used, an absent one read as
    // "1".
    if (hospital.number(QStringLiteral("IF_SATISFACTORIFY_ASSESS_OPEN")) != 0) {
        row.ifEvaluate = QStringLiteral("1");
        row.ifAlreadyEvaluate = QStringLiteral("1");
    } else {
        row.ifEvaluate = RegistrationRecordRules::ifEvaluate(record);
        row.ifAlreadyEvaluate = RegistrationRecordRules::ifAlreadyEvaluate(record);
    }
    row.deptName = record.deptName;
    row.hosName = record.hosName;
    row.docName = record.docName;
    row.time = RegistrationRecordRules::appointmentTime(record, hospital);
    // The sequence number shows only when HOS_GH_TIME_SHARING_TYPE is 2 and IF_SHOW_GH_NUMBER is
    // not 1; otherwise number stays empty.
    if (hospital.number(QStringLiteral("HOS_GH_TIME_SHARING_TYPE")) == 2
        && hospital.number(QStringLiteral("IF_SHOW_GH_NUMBER")) != 1)
        row.number = RegistrationRecordRules::appointmentNumber(record);
    // E.g. registerType 1 gives [预约挂号]; a type without a name gives [].
    row.typeText = QStringLiteral("[%1]").arg(RegistrationRecordRules::registerTypeName(record));
    return row;
}

bool RegistrationRecordRow::hasEvaluateArea() const
{
    return IntegerValue::of(ifEvaluate) == 0;
}

bool RegistrationRecordRow::evaluateFilled() const
{
    return IntegerValue::of(ifAlreadyEvaluate) != 0;
}

QString RegistrationRecordRow::evaluateTitle() const
{
    return evaluateFilled() ? QStringLiteral("查看评价") : QStringLiteral("评价");
}

RegistrationRecordRow::OrderDetail RegistrationRecordRow::orderDetail(const SingleRegistration &record,
                                                                      const HospitalParameters &recordHospital,
                                                                      const HospitalParameters &chosen)
{
    const int payor = recordHospital.number(QStringLiteral("HOS_PAYOR"));
    OrderDetail detail;
    // 预约详情 when the record hospital's HOS_PAYOR is 2 or the record's registerType is 4, else 挂号详情.
    detail.title = (payor == 2 || IntegerValue::of(record.registerType) == 4) ? QStringLiteral("预约详情")
                                                                              : QStringLiteral("挂号详情");
    // ifPay needs HOS_PAYOR 1 from the record's hospital and the status 未付费, which orderStatusName
    // works out with the chosen hospital's HOS_PAYOR and PAY_MODE.
    const bool ifPay =
        payor == 1 && RegistrationRecordRules::orderStatusName(record, chosen) == QStringLiteral("未付费");
    detail.properties = {{QStringLiteral("appointmentNumber"), RegistrationRecordRules::appointmentNumber(record)},
                         {QStringLiteral("orderId"), record.orderId},
                         {QStringLiteral("hosId"), record.hosId},
                         {QStringLiteral("ifPay"), ifPay}};
    return detail;
}
