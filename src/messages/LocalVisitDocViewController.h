/*
 * Points the inherited registration reminder logic at visit reminders by overriding the hooks of
 * the base class.
 */
#pragma once

#include "messages/LocalRegistrationRemindViewController.h"

// The visit reminders: as the registration reminders, from their own table.
class LocalVisitDocViewController : public LocalRegistrationRemindViewController
{
    Q_OBJECT
public:
    explicit LocalVisitDocViewController(QWidget *parent = nullptr);

protected:
    // The inherited viewDidLoad calls this after construction, so this override is the title that
    // is used.
    QString categoryTitle() const override;
    void updateStore(LocalDBManager &store, const QJsonObject &registration) const override;
    void markAllRead(LocalDBManager &store) const override;
    QList<QVariantMap> storedRows(LocalDBManager &store) const override;
    TableCellDelegate *makeCell() const override;
};
