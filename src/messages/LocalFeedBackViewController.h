#pragma once

#include "messages/LocalMessageListViewController.h"

// The replies to the person's feedback; a reply opens its detail.
class LocalFeedBackViewController : public LocalMessageListViewController
{
    Q_OBJECT
public:
    explicit LocalFeedBackViewController(QWidget *parent = nullptr);

protected:
    TableCellDelegate *makeCell() const override;
    void loadMessages(const PageRequest &request) override;
    void didSelectRow(int section, int row) override;
};
