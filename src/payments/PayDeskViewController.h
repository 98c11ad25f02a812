#pragma once

#include "common/BaseViewController.h"
#include "payments/models/PayDeskQuery.h"

#include <QPointer>
#include <optional>

class CountDownOverlay;
class WebView;

// What both pay desks share: the payment page titled "支付台", and a back
// press that counts 3, 2, 1, 0 over the window, asks the service once for the
// order's state and lands the patient by the answer. A failed or unanswered
// query closes the pay desk too: the screen below asks again when it appears.
class PayDeskViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit PayDeskViewController(QWidget *parent = nullptr);

    WebView *webView() const { return m_webView; }
    // Back was pressed: from then on the page cannot close the desk.
    bool isClosing() const { return m_closing; }
    QString lastOrderStatus() const { return m_orderStatus; }

    void viewDidLoad() override;
    // The back item.
    void popToRootVC();

protected:
    virtual PayDeskQuery::Kind kind() const = 0;
    virtual PayDeskQuery::Order order() const = 0;
    // The page's address as the opener gave it, and where the encoded one goes back.
    virtual QString address() const = 0;
    virtual void setAddress(const QString &address) = 0;
    // Whether a page may close the desk by calling "iosBack".
    virtual bool hasBridge() const = 0;

    void close();

private:
    void sendStateQuery();
    // Asks the query of the desk's kind; stateOf reads the state from its answer.
    template <typename Answer>
    void askState(std::optional<int> (*stateOf)(const Answer &));
    void answered(PayDeskQuery::Kind kind, int state);
    void land(PayDeskQuery::Landing landing);

    WebView *m_webView = nullptr;
    bool m_closing = false;
    bool m_answered = false;
    QString m_orderStatus;
};
