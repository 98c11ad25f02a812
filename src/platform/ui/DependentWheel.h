#pragma once

#include "platform/ui/DependentPickerModel.h"
#include "platform/ui/WheelPicker.h"

// Two wheels where choosing in the first reloads the second from the model.
class DependentWheel : public WheelPicker
{
    Q_OBJECT
public:
    explicit DependentWheel(const DependentPickerModel &model, QWidget *parent = nullptr);

    const DependentPickerModel &model() const { return m_model; }

private:
    void reload();

    DependentPickerModel m_model;
};
