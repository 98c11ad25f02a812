#pragma once

#include "messages/LocalMessageListViewController.h"
#include "registration/models/RegistrationModel.h"

#include <QJsonObject>

class LocalDBManager;

// The registration reminders: completed from the person's registrations
// (100901, or 100902 in the single-hospital build); once shown, every
// reminder is read, also one whose order is not listed (its badge would
// otherwise never clear). A reminder opens its order's detail.
class LocalRegistrationRemindViewController : public LocalMessageListViewController
{
    Q_OBJECT
public:
    explicit LocalRegistrationRemindViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    // The last registration list answered.
    RegistrationModel arrMyRegistration() const { return m_arrMyRegistration; }

protected:
    virtual QString categoryTitle() const;
    // Fills and marks read the stored reminders of one registration.
    virtual void updateStore(LocalDBManager &store, const QJsonObject &registration) const;
    // Marks every stored reminder of the person read, listed order or not.
    virtual void markAllRead(LocalDBManager &store) const;
    virtual QList<QVariantMap> storedRows(LocalDBManager &store) const;

    TableCellDelegate *makeCell() const override;
    void loadMessages(const PageRequest &request) override;
    void didSelectRow(int section, int row) override;

private:
    void showRegistrations(const PageRequest &request, const RegistrationModel &registrations);
    void showWithoutAnswer(const PageRequest &request);
    void openOrder(const QString &orderId);

    RegistrationModel m_arrMyRegistration;
    // Whether the last list asked got an answer: only then does a missing order mean it is gone.
    bool m_registrationsAnswered = false;
    // The reminder tapped while the list had no answer, for the list asked next.
    QString m_tappedOrder;
};
