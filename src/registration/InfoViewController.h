#pragma once

#include "common/BaseViewController.h"
#include "common/ChooseCardViewControllerDelegate.h"
#include "platform/ui/TableModel.h"
#include "registration/models/RegistrationSubmission.h"
#include "registration/models/ScheduleSlot.h"
#include "registration/models/SingleSch.h"

#include <QJsonObject>
#include <optional>

class PriceFailureBar;
class QLabel;
class QPushButton;
class TableView;

// The last step of booking: what is booked, the price, who books (name, card,
// ID number, mobile) and the hospital's registration notes. The person is
// read again on every appearance, so a card chosen meanwhile shows. The
// button applies the hospital's card rule, asks for confirmation and
// submits (100710); the new order opens in the order detail. It stays
// disabled until the submission's arguments have been built and the price
// is known; while the price is asked for or was refused no amount shows and
// nothing is booked. When someone signs in or out the person and the
// arguments go, the button is off again.
class InfoViewController : public BaseViewController, public ChooseCardViewControllerDelegate
{
    Q_OBJECT
    Q_PROPERTY(int ghRegType READ ghRegType WRITE setGhRegType)
public:
    struct Row
    {
        QString title;
        QString content;
        bool opensCards = false;
    };

    explicit InfoViewController(QWidget *parent = nullptr);

    const SingleSch &sch() const { return m_sch; }
    void setSch(const SingleSch &sch) { m_sch = sch; }
    int ghRegType() const { return m_ghRegType; }
    void setGhRegType(int type) { m_ghRegType = type; }
    const std::optional<ScheduleSlot> &numberDic() const { return m_numberDic; }
    void setNumberDic(const ScheduleSlot &slot) { m_numberDic = slot; }

    // The price known, as shown and as the booking sends it; none while it is unknown.
    const std::optional<QString> &fee() const { return m_fee; }
    int hosMustCard() const { return m_hosMustCard; }
    const QJsonObject &argsDic() const { return m_argsDic; }
    QList<Row> bookingRows() const;
    QList<Row> personRows() const;

    TableView *tableview() const { return m_tableview; }
    QPushButton *btn() const { return m_btn; }
    QLabel *priceLabel() const { return m_priceLabel; }
    QLabel *noticeLabel() const { return m_noticeLabel; }
    QLabel *labelNumber() const { return m_labelNumber; }
    // Shown while the price could not be had: why, and a way to ask again.
    QLabel *priceFailureLabel() const;
    QPushButton *priceRetryButton() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void btnClick();
    void registrateNow();
    void popToRoot();

    void chooseCardThenGoToRegistrate() override;

private:
    static QVariant rowData(const Row &row, int role);
    void setContent();
    void reloadRows();
    void loadNotes();
    void loadUserInfo();
    void getRegistration();
    void askRealCost();
    // The price shown, and the fee the submission sends for it: the one text.
    void setPrice(const QString &fee);
    // No amount shown, none sent, and the button off until a price is known again.
    void forgetPrice();
    void afterPrice();
    // The arguments are built from the person and carry a price.
    bool mayBook() const;
    void openCards(bool asDelegate);
    void openOrder(const QVariantMap &properties);
    // After the service told of an unpaid order: that order, or the records.
    void openUnpaidOrder();

    SingleSch m_sch;
    int m_ghRegType = 0;
    std::optional<ScheduleSlot> m_numberDic;
    int m_hosMustCard = 0;
    int m_timeSharingType = 0;
    QJsonObject m_argsDic;
    std::optional<QString> m_fee;
    RegistrationSubmission::Person m_person;
    QString m_unPayOrderId;
    bool m_chooseCardThenRegistrateNow = false;

    TableView *m_tableview = nullptr;
    QPushButton *m_btn = nullptr;
    QLabel *m_priceLabel = nullptr;
    QLabel *m_noticeLabel = nullptr;
    QLabel *m_labelNumber = nullptr;
    PriceFailureBar *m_priceFailure = nullptr;
    TableModel<Row> m_rows{[](const Row &row, int role) { return rowData(row, role); }};
    QList<Row> m_bookingRows;
    QList<Row> m_personRows;
};
