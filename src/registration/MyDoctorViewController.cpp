#include "registration/MyDoctorViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "registration/models/DoctorInfoRules.h"
#include "registration/MyDoctorCell.h"
#include "registration/RegistrationNoteViewController.h"

#include <QJsonArray>
#include <QListView>
#include <QMouseEvent>
#include <QVBoxLayout>

MyDoctorViewController::MyDoctorViewController(QWidget *parent) : BaseViewController(parent)
{
    setObjectName(QStringLiteral("MyDoctorViewController"));
}

QVariant MyDoctorViewController::rowData(const QJsonObject &entry, int role)
{
    switch (role) {
    case Qt::DisplayRole:
        return DoctorInfoRules::entryText(entry, "docName");
    case MyDoctorCell::RankRole:
        return DoctorInfoRules::entryText(entry, "docTitle");
    case MyDoctorCell::SkillRole:
        return DoctorInfoRules::goodAtText(entry);
    case MyDoctorCell::PhotoRole:
        return DoctorInfoRules::entryText(entry, "docPhoto");
    default:
        return QVariant();
    }
}

void MyDoctorViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("我的收藏"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("TableView"));
    m_tableView->setCellDelegate(new MyDoctorCell);
    m_tableView->setModel(&m_rows);
    m_tableView->listView()->viewport()->installEventFilter(this);
    connect(m_tableView, &TableView::rowTapped, this, [this](int, int row) { rowTapped(row); });
    layout->addWidget(m_tableView);
}

void MyDoctorViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    api()
        .call<QJsonObject>(QStringLiteral("100602"), DoctorInfoRules::listArgs(Session::psnId()),
                           RequestScope::Errors::Silent)
        .busy()
        .success([this](const QJsonObject &answer) {
            QList<QJsonObject> entries;
            for (const QJsonValue &entry : answer.value(QStringLiteral("doctorList")).toArray())
                entries.append(entry.toObject());
            m_rows.setRows(entries);
            m_tableView->setEmptyStateEnabled(true);
        });
}

bool MyDoctorViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_tableView && watched == m_tableView->listView()->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        m_lastPress = static_cast<QMouseEvent *>(event)->position().toPoint();
    return BaseViewController::eventFilter(watched, event);
}

void MyDoctorViewController::rowTapped(int row)
{
    // Only the row's booking button books.
    if (MyDoctorCell::bookButtonRect(m_tableView->rowRect(0, row)).contains(m_lastPress))
        bookDoctor(row);
}

void MyDoctorViewController::bookDoctor(int row)
{
    const QList<QJsonObject> entries = m_rows.rows();
    if (row < 0 || row >= entries.size())
        return;
    const QJsonObject &entry = entries.at(row);
    ChosenHospital::choose(DoctorInfoRules::entryText(entry, "hosId"), DoctorInfoRules::entryText(entry, "hosName"));
    ChosenHospital::clearDepartment();
    auto note = std::make_unique<RegistrationNoteViewController>();
    note->setDocId(DoctorInfoRules::entryText(entry, "docId"));
    note->setDeptId(DoctorInfoRules::entryText(entry, "deptId"));
    note->setFromTag(RegistrationNote::FromTag::FavouriteDoctor);
    push(std::move(note));
}
