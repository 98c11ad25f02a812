#pragma once

#include "common/BaseViewController.h"
#include "common/ListPaging.h"
#include "messages/models/StoredMessage.h"
#include "platform/ui/TableModel.h"

#include <QList>
#include <QVariantMap>

class RequestScope;
class TableCellDelegate;

// Base of the message category lists: the category's stored rows of the
// signed-in person, read once when the screen loads and again when someone
// signs in or out, and the unread report (101601) sent once they are marked
// read.
class LocalMessageListViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit LocalMessageListViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    // The rows shown, newest first.
    QList<StoredMessage> arr() const { return m_arr; }
    TableView *tableView() const { return m_tableView; }

    // Tells the service the unread total read now; the screen's busy indicator shows until it ends.
    static void sendUnreadReport(RequestScope &api);

protected:
    // The row cells of the category.
    virtual TableCellDelegate *makeCell() const = 0;
    // Marks the category read and shows its rows (loading runs it once).
    virtual void loadMessages(const PageRequest &request) = 0;
    virtual void didSelectRow(int section, int row);

    ListPaging *paging() const { return m_paging; }
    // The category's rows as the store gives them: the whole list.
    void showRows(const PageRequest &request, const QList<QVariantMap> &storedRows);
    // The same for a page read from the store alone: the page ends there.
    void showStoredRows(const PageRequest &request, const QList<QVariantMap> &storedRows);
    void sendUnreadReport() { sendUnreadReport(api()); }

private:
    QList<StoredMessage> m_arr;
    TableModel<StoredMessage> m_rows;
    TableView *m_tableView = nullptr;
    ListPaging *m_paging = nullptr;
};
