#pragma once

#include "common/BaseViewController.h"
#include "registration/models/SingleRegist.h"

class QLabel;

// The registration certificate ("门诊挂号凭证") of a checked-in visit: the
// QR code of its qrValue with the value as text, the visit's patient,
// department, doctor, category, fee, half-day and queue number, and the
// hospital's certificate notice under them.
class CertificateViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(SingleRegist model READ model WRITE setModel)
public:
    explicit CertificateViewController(QWidget *parent = nullptr);

    SingleRegist model() const { return m_model; }
    void setModel(const SingleRegist &model) { m_model = model; }

    void viewDidLoad() override;

    QLabel *imgView() const { return m_imgView; }
    QLabel *label(const QString &name) const;

private:
    QLabel *addRow(QWidget *content, const QString &caption, const QString &name, const QString &value);

    SingleRegist m_model;
    QLabel *m_imgView = nullptr;
    QLabel *m_lblNotice = nullptr;
};
