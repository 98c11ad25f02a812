/*
 * Shows the information tabs screen with its fixed title, asking the service under parent type
 * "45".
 */
#include "hospitals/InHospitalizationInfoViewController.h"

InHospitalizationInfoViewController::InHospitalizationInfoViewController(QWidget *parent)
    : InformationTabsViewController(QStringLiteral("住院信息"), QStringLiteral("45"), parent)
{
    setObjectName(QStringLiteral("InHospitalizationInfoViewController"));
}
