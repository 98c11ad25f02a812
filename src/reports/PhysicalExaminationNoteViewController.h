#pragma once

#include "common/BaseViewController.h"

class QPushButton;
class WebView;

// The chosen hospital's checkup purchase notice with its agreement box; the
// package catalogue opens only once the box is ticked. The tile that opens
// it gives the title.
class PhysicalExaminationNoteViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    explicit PhysicalExaminationNoteViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    bool isAgree() const { return m_isAgree; }
    WebView *webView() const { return m_webView; }
    QPushButton *agreeButton() const { return m_agreeButton; }
    QPushButton *purchaseButton() const { return m_purchaseButton; }

    void agreeButtonAction();
    void purchaseButtonAction();

private:
    void loadHospitalInfoInterfaceData();

    bool m_isAgree = false;
    WebView *m_webView = nullptr;
    QPushButton *m_agreeButton = nullptr;
    QPushButton *m_purchaseButton = nullptr;
};
