#pragma once

#include "common/BaseViewController.h"
#include "common/NewProtocolViewControllerDelegate.h"
#include "platform/foundation/WeakDelegate.h"

#include <QJsonObject>

class QPushButton;
class WebView;

// Asks a signed-in user to consent to the current agreement: shows its page
// (10021901) and records the consent (100229) or hands a refusal back.
class NewProtocolViewController : public BaseViewController, public DelegateHolder<NewProtocolViewControllerDelegate>
{
    Q_OBJECT
public:
    explicit NewProtocolViewController(QWidget *parent = nullptr);

    WebView *webView() const { return m_webView; }
    QString protocolId() const { return m_protocolId; }
    QString consentCodeStr() const { return m_consentCodeStr; }
    QString consentVersionStr() const { return m_consentVersionStr; }
    QString appNameStr() const { return m_appNameStr; }

    void agreeButtonAction();
    void disagreeButtonAction();

    void viewDidLoad() override;

    // "yyyy/MM/dd HH:mm:ss" in the device's time zone, Gregorian calendar.
    static QString signDateText(qint64 msecsSinceEpoch);

private:
    // Asks for the agreement; then runs after once it has arrived.
    void loadAgreement(std::function<void()> after);
    void takeAgreement(const QJsonObject &info);
    void signConsent();

    QString m_protocolId;
    QString m_consentCodeStr;
    QString m_consentVersionStr;
    QString m_appNameStr;
    bool m_agreementLoaded = false;
    WebView *m_webView = nullptr;
    QPushButton *m_disagreeButton = nullptr;
    QPushButton *m_agreeButton = nullptr;
};
