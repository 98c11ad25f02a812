/*
 * Shows the hospital's "就医服务" information tabs, handing the code "13" to the shared tab screen.
 */
#include "hospitals/MedicalServiceViewController.h"

MedicalServiceViewController::MedicalServiceViewController(QWidget *parent)
    : InformationTabsViewController(QStringLiteral("就医服务"), QStringLiteral("13"), parent)
{
    setObjectName(QStringLiteral("MedicalServiceViewController"));
}
