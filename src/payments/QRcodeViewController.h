#pragma once

#include "common/BaseViewController.h"

class QLabel;

// One text as a large QR code (level M, at most 210 points), the text under
// it and the hospital's note, if any. Sends nothing and changes nothing.
class QRcodeViewController : public BaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString qrValue READ qrValue WRITE setQrValue)
    Q_PROPERTY(QString strPrint READ strPrint WRITE setStrPrint)
public:
    explicit QRcodeViewController(QWidget *parent = nullptr);

    QString qrValue() const { return m_qrValue; }
    void setQrValue(const QString &value) { m_qrValue = value; }
    QString strPrint() const { return m_strPrint; }
    void setStrPrint(const QString &text) { m_strPrint = text; }

    QWidget *viewContain() const { return m_viewContain; }
    QLabel *qrCodeImageView() const { return m_qrCodeImageView; }
    QLabel *lblQrValue() const { return m_lblQrValue; }
    QLabel *lblPrint() const { return m_lblPrint; }

    void viewDidLoad() override;

private:
    QString m_qrValue;
    QString m_strPrint;
    QWidget *m_viewContain = nullptr;
    QLabel *m_qrCodeImageView = nullptr;
    QLabel *m_lblQrValue = nullptr;
    QLabel *m_lblPrint = nullptr;
};
