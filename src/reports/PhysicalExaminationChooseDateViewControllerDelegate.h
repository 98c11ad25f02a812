#pragma once

#include <QJsonObject>

// Told of the examination date the patient tapped (one schedule of the answer).
class PhysicalExaminationChooseDateViewControllerDelegate
{
public:
    virtual ~PhysicalExaminationChooseDateViewControllerDelegate() = default;
    virtual void physicalExaminationChooseDateViewControllerChooseDate(const QJsonObject &schedule) = 0;
};
