#pragma once

#include "platform/ui/Theme.h"
#include "platform/foundation/WeakDelegate.h"
#include "platform/ui/ViewController.h"

#include <QPointer>
#include <QStringList>

class PopOverDelegate;
class QListWidget;

// The short list inside the title pop-over: one centred row per entry,
// 34 points high; the chosen row's text turns green.
class PopOverContentViewController : public ViewController
{
    Q_OBJECT
public:
    explicit PopOverContentViewController(QWidget *parent = nullptr);

    static QSize preferredContentSize() { return QSize(132, 150); }
    static int rowHeight() { return 34; }
    static QColor chosenTextColor() { return Theme::chosenTextColor(); }

    QStringList TypeList() const { return m_typeList; }
    void setTypeList(const QStringList &types);

    // Not owned; a delegate that is also a QObject is forgotten when deleted.
    PopOverDelegate *delegate() const;
    void setDelegate(PopOverDelegate *delegate);

    QListWidget *tableView() const { return m_tableView; }

    // What a tap on row does.
    void didSelectRow(int row);

    void viewDidLoad() override;

private:
    void reloadData();

    QStringList m_typeList;
    QListWidget *m_tableView = nullptr;
    int m_selectedRow = -1;
    WeakDelegate<PopOverDelegate> m_delegate;
};
