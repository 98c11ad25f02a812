#pragma once

#include "common/AgreeNoticeViewController.h"

class QPushButton;

// The chosen hospital's checkup purchase notice with its agreement box; the
// package catalogue opens only once the box is ticked. The tile that opens
// it gives the title.
class PhysicalExaminationNoteViewController : public AgreeNoticeViewController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    explicit PhysicalExaminationNoteViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    QPushButton *purchaseButton() const { return m_purchaseButton; }

    void purchaseButtonAction();

private:
    void loadHospitalInfoInterfaceData();

    QPushButton *m_purchaseButton = nullptr;
};
