#pragma once

#include "common/BaseViewController.h"
#include "messages/MessageCentreRules.h"
#include "platform/ui/TableModel.h"

class QLabel;
class TableView;

// The message centre, root of the "消息" tab: a row per message category
// holding a message of the signed-in person, newest first, with its unread
// count. Every reload also sets the tab's badge and the app icon badge to
// the store's unread total. The rows live on the device: nothing is paged.
class MyMessageViewController : public BaseViewController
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
    TableView *messageTableView() const { return m_tableView; }
    QLabel *noInfoLabel() const { return m_noInfoLabel; }

private:
    void didSelectRow(int section, int row);
    void setUnreadTotal(const QString &total);

    QString m_badge;
    TableView *m_tableView = nullptr;
    QLabel *m_noInfoLabel = nullptr;
    TableModel<MessageCentreRules::Entry> m_rows;
};
