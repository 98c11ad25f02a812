#pragma once

#include "common/BaseViewController.h"
#include "health/ChangeHealthBasicInfoViewControllerDelegate.h"
#include "platform/ui/TableModel.h"
#include "platform/foundation/WeakDelegate.h"

#include <QMap>

class TableView;

// The four basic indicators of the health file, each chosen from a picker
// and saved together with 101521. The editor works on its own copy of the
// tab's values and hands them back only once the service has taken them, so
// an abandoned or failed save leaves the tab as it was.
class ChangeHealthBasicInfoViewController : public BaseViewController,
                                            public DelegateHolder<ChangeHealthBasicInfoViewControllerDelegate>
{
    Q_OBJECT
public:
    explicit ChangeHealthBasicInfoViewController(QWidget *parent = nullptr);

    void setInfoDic(const QMap<QString, QString> &info) { m_info = info; }
    const QMap<QString, QString> &infoDic() const { return m_info; }
    TableView *infoTable() const { return m_table; }

    void viewDidLoad() override;

    // Shows the picker of a row (0 "身高", 1 "体重", 2 "血型", 3 "RH").
    void pickSelect(int row);
    void changeHealthInfo();

private:
    void reloadRows();

    QMap<QString, QString> m_info;
    TableModel<QString> m_rows;
    TableView *m_table = nullptr;
};
