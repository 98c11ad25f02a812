/*
 * A ParameterWebViewController given the title 义诊直通车, the parameter key CLINIC_TRAIN_URL and a
 * fixed object name.
 */
#include "hospitals/VolunteerClinicViewController.h"

VolunteerClinicViewController::VolunteerClinicViewController(QWidget *parent)
    : ParameterWebViewController(QStringLiteral("义诊直通车"), QStringLiteral("CLINIC_TRAIN_URL"), parent)
{
    setObjectName(QStringLiteral("VolunteerClinicViewController"));
}
