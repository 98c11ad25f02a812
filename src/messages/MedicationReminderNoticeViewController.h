#pragma once

#include "common/BaseViewController.h"

class QPushButton;
class WebView;

// The hospital's notice on medication reminders, to be agreed to before the
// reminder list opens: "同意" signs the consent with the service (10022901)
// and opens the list; "不同意" goes back.
class MedicationReminderNoticeViewController : public BaseViewController
{
    Q_OBJECT
    // The notice as HTML ("1") or the address of a notice page ("2").
    Q_PROPERTY(QString content READ content WRITE setContent)
    Q_PROPERTY(QString mimeType READ mimeType WRITE setMimeType)
    // The hospital's consent flag as received; kept, not read.
    Q_PROPERTY(QString ifSign READ ifSign WRITE setIfSign)
public:
    explicit MedicationReminderNoticeViewController(QWidget *parent = nullptr);
    ~MedicationReminderNoticeViewController() override;

    QString content() const { return m_content; }
    void setContent(const QString &content) { m_content = content; }
    QString mimeType() const { return m_mimeType; }
    void setMimeType(const QString &mimeType) { m_mimeType = mimeType; }
    QString ifSign() const { return m_ifSign; }
    void setIfSign(const QString &ifSign) { m_ifSign = ifSign; }

    void viewDidLoad() override;

    WebView *noticeWebView() const { return m_noticeWebView; }
    QPushButton *disAgreeButton() const { return m_disAgreeButton; }
    QPushButton *agreeButton() const { return m_agreeButton; }

    void p_clickDisAgreeButton();
    void p_clickAgreeButton();

private:
    QString m_content;
    QString m_mimeType;
    QString m_ifSign;
    QWidget *m_noticeBGView = nullptr;
    WebView *m_noticeWebView = nullptr;
    QPushButton *m_disAgreeButton = nullptr;
    QPushButton *m_agreeButton = nullptr;
    QWidget *m_separateLineView = nullptr;
};
