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
// disabled until the submission's arguments have been built. When someone
// signs in or out the person and the arguments go, the button is off again.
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

    double appointmentPrice() const { return m_appointmentPrice; }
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
    // The price shown, and the fee the submission sends for it.
    void setPrice(double price, const QString &fee);
    void afterPrice();
    void openCards(bool asDelegate);
    void openOrder(const QVariantMap &properties);
    // After the service told of an unpaid order: that order, or the records.
    void openUnpaidOrder();

    SingleSch m_sch;
    int m_ghRegType = 0;
    std::optional<ScheduleSlot> m_numberDic;
    double m_appointmentPrice = 0;
    int m_hosMustCard = 0;
    int m_timeSharingType = 0;
    QJsonObject m_argsDic;
    // The arguments are built from the person and carry a price: the button may submit.
    bool m_ready = false;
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
