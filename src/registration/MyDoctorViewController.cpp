/*
 * Lists favourite doctors through a refresh-only ListPaging that reloads on every appearance, and
 * each reply is shown into m_rows through that paging. A filter on the list's viewport keeps the
 * point of the last press or release. rowTapped books only when that point lies in the row's
 * booking button, using the rectangle that MyDoctorCell paints. Booking makes the doctor's
 * hospital the chosen one, clears the department and pushes the notice page.
 */
#include "registration/MyDoctorViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/Session.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "registration/models/DoctorInfoRules.h"
#include "registration/models/FavouriteDoctorList.h"
#include "registration/RegistrationNoteViewController.h"

#include <QListView>
#include <QMouseEvent>
#include <QVBoxLayout>

MyDoctorViewController::MyDoctorViewController(QWidget *parent) : BaseViewController(PersonData::Lists, parent)
{
    setObjectName(QStringLiteral("MyDoctorViewController"));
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
    // The tap signal gives only the row, so the filter on the viewport supplies the point that the
    // booking-button check needs.
    m_tableView->listView()->viewport()->installEventFilter(this);
    connect(m_tableView, &TableView::rowTapped, this, [this](int, int row) { rowTapped(row); });
    layout->addWidget(m_tableView);
    // m_paging exists only after viewDidLoad, and viewWillAppear dereferences it, so the load must
    // come first.
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requestDoctors(request); },
        this);
}

void MyDoctorViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    m_paging->reload();
}

void MyDoctorViewController::requestDoctors(const PageRequest &request)
{
    // Errors stay silent. page() ties the call to the paging request, and the success handler
    // shows the doctor list for that same request.
    api()
        .call<FavouriteDoctorList>(QStringLiteral("100602"), DoctorInfoRules::listArgs(Session::psnId()),
                                   RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success(
            [this, request](const FavouriteDoctorList &answer) { m_paging->show(request, m_rows, answer.doctorList); });
}

bool MyDoctorViewController::eventFilter(QObject *watched, QEvent *event)
{
    // Both press and release overwrite the point, so the one recorded last before the tap is the
    // one tested.
    if (m_tableView && watched == m_tableView->listView()->viewport()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease))
        m_lastPress = static_cast<QMouseEvent *>(event)->position().toPoint();
    // The event is always passed on to the base, so recording a point never swallows a click.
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
    // The check drops a row index that is out of range for the rows now held, such as a tap that
    // follows a reload.
    const QList<FavouriteDoctor> doctors = m_rows.rows();
    if (row < 0 || row >= doctors.size())
        return;
    const FavouriteDoctor &doctor = doctors.at(row);
    // The doctor's own hospital becomes the chosen one, and the department is cleared, before the
    // notice page opens.
    ChosenHospital::choose(doctor.hosId, doctor.hosName);
    ChosenHospital::clearDepartment();
    auto note = std::make_unique<RegistrationNoteViewController>();
    note->setDocId(doctor.docId);
    note->setDeptId(doctor.deptId);
    note->setFromTag(RegistrationNote::FromTag::FavouriteDoctor);
    push(std::move(note));
}
