#pragma once

#include "common/BaseListViewController.h"
#include "messages/MessageCentreRules.h"

class QLabel;

// The message centre, root of the "消息" tab: a row per message category
// holding a message of the signed-in person, newest first, with its unread
// count. Every reload also sets the tab's badge and the app icon badge to
// the store's unread total.
class MyMessageViewController : public BaseListViewController
{
    Q_OBJECT
public:
    explicit MyMessageViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The unread total as the root tab bar passes it on; kept, then the rows reload.
    QString badge() const { return m_badge; }
    void setBadge(const QString &badge);

    // Rebuilds the rows from the message store and sets the badges.
    void loadLocalDB();

    QList<MessageCentreRules::Entry> entries() const { return m_rows.rows(); }
    TableView *messageTableView() const { return tableView(); }
    QLabel *noInfoLabel() const { return m_noInfoLabel; }

protected:
    void requestPage(const PageRequest &request) override;
    void didSelectRow(int section, int row) override;
    bool loadsOnViewDidLoad() const override { return false; }

private:
    void setUnreadTotal(const QString &total);

    QString m_badge;
    QLabel *m_noInfoLabel = nullptr;
    TableModel<MessageCentreRules::Entry> m_rows;
};
