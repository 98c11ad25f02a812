#pragma once

#include "accounts/models/AgreementInfo.h"
#include "common/BaseViewController.h"
#include "common/NewProtocolViewControllerDelegate.h"
#include "platform/foundation/WeakDelegate.h"

#include <optional>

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
    QString protocolId() const { return agreement().proId; }
    QString consentCodeStr() const { return agreement().consentCode; }
    QString consentVersionStr() const { return agreement().consentVersion; }
    QString appNameStr() const { return agreement().appName; }

    void agreeButtonAction();
    void disagreeButtonAction();

    void viewDidLoad() override;

    // "yyyy/MM/dd HH:mm:ss" in the device's time zone, Gregorian calendar.
    static QString signDateText(qint64 msecsSinceEpoch);

private:
    // Asks for the agreement; then runs after once it has arrived.
    void loadAgreement(std::function<void()> after);
    void takeAgreement(const AgreementInfo &info);
    // The agreement as it came, empty until it has.
    AgreementInfo agreement() const { return m_agreement.value_or(AgreementInfo()); }
    void signConsent();

    std::optional<AgreementInfo> m_agreement;
    WebView *m_webView = nullptr;
    QPushButton *m_disagreeButton = nullptr;
    QPushButton *m_agreeButton = nullptr;
};
