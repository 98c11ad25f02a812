#pragma once

#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

#include <QStringList>

class QLabel;
class TableView;

// "更多": the app's logo and version, the about-us page, the user agreement
// (titled by the service) and the rating page of the app store.
class MoreViewController : public BaseViewController
{
    Q_OBJECT
public:
    explicit MoreViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    TableView *TableView_() const { return m_tableView; }
    QLabel *logoImage() const { return m_logoImage; }
    QLabel *lblVersion() const { return m_lblVersion; }
    QStringList titleArray() const { return m_titleArray; }
    QStringList classArray() const { return m_classArray; }

    void didSelectRow(int section, int row);
    // The store's rating page from the configuration ("appStoreRatingUrl"); web addresses only.
    static QUrl ratingAddress();

private:
    void loadProtocolTitle();
    void reloadRows();

    QStringList m_titleArray;
    QStringList m_classArray;
    TableModel<QString> m_rows;
    TableView *m_tableView = nullptr;
    QLabel *m_logoImage = nullptr;
    QLabel *m_lblVersion = nullptr;
};
