#pragma once

#include "messages/LocalMessageListViewController.h"

// The medication reminders that fired; a reminder opens the reminder list.
class LocalMedicationRemindViewController : public LocalMessageListViewController
{
    Q_OBJECT
public:
    explicit LocalMedicationRemindViewController(QWidget *parent = nullptr);

protected:
    TableCellDelegate *makeCell() const override;
    void loadMessages(const PageRequest &request) override;
    void didSelectRow(int section, int row) override;
};
