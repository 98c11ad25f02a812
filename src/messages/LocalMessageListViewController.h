#pragma once

#include "common/BaseListViewController.h"

#include <QList>
#include <QVariantMap>

class RequestScope;
class TableCellDelegate;

// Base of the message category lists: the category's stored rows of the
// signed-in person, read once when the screen loads, and the unread report
// (101601) sent once they are marked read.
class LocalMessageListViewController : public BaseListViewController
{
    Q_OBJECT
public:
    explicit LocalMessageListViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;

    // The rows shown, newest first.
    QList<QVariantMap> arr() const { return m_arr; }

protected:
    // The row cells of the category.
    virtual TableCellDelegate *makeCell() const = 0;
    // Marks the category read and shows its rows (loading runs it once).
    virtual void loadMessages(const PageRequest &request) = 0;

    void showRows(const QList<QVariantMap> &rows);
    void sendUnreadReport() { sendUnreadReport(api()); }

public:
    // Tells the service the unread total read now; the screen's busy indicator shows until it ends.
    static void sendUnreadReport(RequestScope &api);

protected:
    void requestPage(const PageRequest &request) override;
    bool loadsOnViewDidLoad() const override { return false; }

private:
    QList<QVariantMap> m_arr;
    TableModel<QVariantMap> m_rows;
};
