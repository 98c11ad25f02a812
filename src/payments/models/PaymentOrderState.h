#pragma once

#include "models/HospitalParameters.h"
#include "registration/models/SingleRegistration.h"

#include <QList>
#include <QString>
#include <optional>

// What the order detail shows, derived from the opener's properties, the
// last order answer and the hospital's parameters of that moment. It knows
// no widget and reads no setting: the screen hands in what it read and only
// copies these values onto its own.
class PaymentOrderState
{
public:
    struct Opener
    {
        QString orderId;
        QString hosId;
        QString appointmentNumber;
        bool ifPay = false;
    };

    // What the screen reads of the chosen hospital and the signed-in person.
    struct Context
    {
        HospitalParameters parameters; // the chosen hospital's
        QString feeTitle;              // REGISTER_AMOUNT_DISP_CONTENT by the chosen hospital's id
        QString realName;
    };

    struct Row
    {
        QString title{};
        QString content{};
        QString notice{};      // the clinic notice under the visit time
        bool isAmount = false; // the fee: digits in blue, "元" in black
        bool operator==(const Row &) const = default;
    };

    // What the pay/cancel button does; its title follows from it.
    enum class Action { None, Pay, Refund, CancelBooking };

    struct Button
    {
        bool visible = false;
        QString title;
        bool operator==(const Button &) const = default;
    };

    static constexpr int countDownRowHeight = 27;

    // The state of a freshly loaded screen: rows without a record, the
    // opener's sequence number, the count-down row as the opener asked.
    PaymentOrderState(const Opener &opener, int appMode, const Context &context);

    // Applies an answer of the appearing request with what the screen read
    // then; true when the payment count-down is to start for it (never for
    // an order without both its creation and the service's time: its window
    // is not known, and its row is not shown).
    bool apply(const SingleRegistration &record, const Context &context);
    // The window has ended: no button is left.
    void timedOut();
    // After a successful refund or cancellation, until the next answer.
    void refunded();
    void cancelled();
    // The refund notice was dismissed.
    void refundNoticeDismissed();

    const Opener &opener() const { return m_opener; }
    const std::optional<SingleRegistration> &record() const { return m_record; }
    QString statusName() const;
    // What both status labels read (the status name, or the outcome of a refund or cancellation).
    QString statusText() const { return m_statusText; }

    QList<Row> visitRows() const { return m_visitRows; }
    QList<Row> patientRows() const { return m_patientRows; }
    bool showsNumber() const { return m_showsNumber; }
    QString numberText() const { return m_numberText; }
    int countDownHeight() const { return m_countDownHeight; }
    bool offersQrCode() const { return m_offersQrCode; }

    Button payOrCancelButton() const { return {m_payVisible, titleOf(m_payAction)}; }
    // Kept while the button is hidden after a time-out, refund or cancellation,
    // until the next answer.
    Action payOrCancelAction() const { return m_payAction; }
    static QString titleOf(Action action);
    Button leaveWordButton() const { return m_leaveWord; }
    int buttonsAreaHeight() const { return m_buttonsHeight; }

    // "去支付" first asks the hospital (100725) when it takes payments itself.
    bool needsPrePayment() const;

    // The leave-word button's title before any status applies.
    static QString leaveWordTitle() { return QStringLiteral("我要留言"); }
    static QString viewWordsTitle() { return QStringLiteral("查看留言"); }
    static QString amountText(const QString &fee);

private:
    void buildRows();
    void collapseWhenEmpty();
    void offer(Action action);
    int parameter(const char *code) const;

    Opener m_opener;
    int m_appMode = 2;
    Context m_context;
    std::optional<SingleRegistration> m_record;
    QString m_statusText;
    QList<Row> m_visitRows;
    QList<Row> m_patientRows;
    bool m_showsNumber = true;
    QString m_numberText;
    int m_countDownHeight = 0;
    bool m_offersQrCode = false;
    bool m_leaveWordOffered = true;
    bool m_payVisible = false;
    Action m_payAction = Action::None;
    Button m_leaveWord;
    int m_buttonsHeight = 0;
};
