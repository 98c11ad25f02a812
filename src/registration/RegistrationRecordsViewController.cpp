/*
 * Shared base of the registration records screens. It shows a paged list of records, and each row
 * is drawn with the parameters of the hospital a subclass names. A subclass supplies the funcode
 * and arguments, the parameter hospital and the back action, and calls loadRecords to start. Each
 * answer refills the parameter cache and then replaces the rows, and each reappearance refills the
 * cache and redraws the rows. A tap inside a row's evaluate area opens the evaluation screen; any
 * other tap makes the record's hospital the chosen one and opens the payment screen with the order
 * detail.
 */
#include "registration/RegistrationRecordsViewController.h"

#include "core/Session.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "core/KQConfigure.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"
#include "registration/MyRegistrationTableViewCell.h"
#include "registration/models/RegistrationRecordRow.h"

#include <QLabel>
#include <QVBoxLayout>

RegistrationRecordsViewController::RegistrationRecordsViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent)
{ }

void RegistrationRecordsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    BarButtonItem *back = BarButtonItem::withImage(QStringLiteral(":/images/back-arrow.svg"));
    // The back button goes to the root, by the subclass's rule, rather than one screen back.
    connect(back, &BarButtonItem::triggered, this, [this] { popToRootVC(); });
    navigationItem()->setLeftBarButtonItem(back);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The label shares the layout with the table and sits above it, hidden until the table shows
    // it.
    m_emptyLabel = new PlainLabel(QStringLiteral("暂无挂号记录"), this);
    m_emptyLabel->setObjectName(QStringLiteral("emptyStateLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_emptyLabel, TextStyle::Body, Theme::placeholderTextColor());
    m_emptyLabel->setContentsMargins(0, 30, 0, 30);
    m_emptyLabel->hide();
    layout->addWidget(m_emptyLabel);

    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->setCellDelegate(new MyRegistrationTableViewCell);
    m_tableView->setModel(&m_rows);
    layout->addWidget(m_tableView, 1);
    connect(m_tableView, &TableView::rowTappedAt, this,
            [this](int, int row, const QPoint &pointInRow) { rowTapped(row, pointInRow); });
    // The screen's own label, above the rows, says a list is empty; no
    // answer or a refusal the table says instead, with "重新加载".
    m_tableView->setEmptyView(m_emptyLabel, TableView::EmptyViewPlace::Beside);
    // Nothing is requested here. Subclasses call loadRecords, which reloads through this paging
    // object.
    m_paging = new ListPaging(
        m_tableView, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { requestRecords(request); },
        this);
    // When the person changes, the stored answer is dropped.
    whenPersonChanges([this] { m_model.reset(); });
}

void RegistrationRecordsViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // With no rows yet, there is nothing to redraw.
    const QList<SingleRegistration> records = m_rows.rows();
    if (records.isEmpty())
        return;
    // Parameters are re-read before the rows are replaced, because rowData reads them while the
    // rows repaint.
    readParameters(records);
    // Repainted in place: the list keeps where it was scrolled to.
    for (int row = 0; row < records.size(); ++row)
        m_rows.replaceRow(0, row, records.at(row));
}

void RegistrationRecordsViewController::readParameters(const QList<SingleRegistration> &records)
{
    // The cache is rebuilt from scratch, so hospitals no longer in the list drop out. Each
    // hospital is read once: records from hospitals A, A and B cause two reads.
    m_namedParameters.clear();
    for (const SingleRegistration &record : records) {
        const QString hosId = parameterHospital(record);
        if (!m_namedParameters.contains(hosId))
            m_namedParameters.insert(hosId, HospitalParameters(KQConfigure::parameters(hosId)));
    }
}

RegistrationRecordRow RegistrationRecordsViewController::shownRow(const SingleRegistration &record) const
{
    // A hospital missing from the cache gives a default-constructed HospitalParameters.
    return RegistrationRecordRow::from(record, m_namedParameters.value(parameterHospital(record)));
}

QVariant RegistrationRecordsViewController::rowData(const SingleRegistration &record, int role) const
{
    // The display text is the doctor's name, and the cell's own role gets the full computed row.
    switch (role) {
    case Qt::DisplayRole:
        return record.docName;
    case MyRegistrationTableViewCell::RecordRowRole:
        return QVariant::fromValue(shownRow(record));
    default:
        return QVariant();
    }
}

void RegistrationRecordsViewController::loadRecords()
{
    // ListPaging calls requestRecords with the request it makes.
    m_paging->reload();
}

void RegistrationRecordsViewController::requestRecords(const PageRequest &request)
{
    // The answer may hold no value. In that case m_rows is emptied.
    api()
        .call<std::optional<RegistrationModel>>(recordsFuncode(), recordsArgs(), RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success([this](const std::optional<RegistrationModel> &model) {
            m_model = model;
            const QList<SingleRegistration> records = m_model ? m_model->list : QList<SingleRegistration>();
            // Parameters are read before setRows, so the new rows are drawn with them.
            readParameters(records);
            m_rows.setRows(records);
        });
}

void RegistrationRecordsViewController::rowTapped(int row, const QPoint &pointInRow)
{
    if (row < 0 || row >= m_rows.rowsInSection(0))
        return;
    const RegistrationRecordRow shown = shownRow(m_rows.at(0, row));
    // The row's rectangle is moved to the origin to match pointInRow, which is relative to the
    // row. For example, a 375x120 row at y = 200 becomes (0, 0, 375, 120).
    const QRect rowRect(QPoint(0, 0), m_tableView->rowRect(0, row).size());
    // Only rows with an evaluate area treat taps there specially. A tap anywhere else, or on a row
    // without the area, opens the detail.
    if (shown.hasEvaluateArea() && MyRegistrationTableViewCell::evaluateBtnRect(rowRect).contains(pointInRow))
        cellEvaluateBtnClick(row);
    else
        didSelectRow(row);
}

void RegistrationRecordsViewController::didSelectRow(int row)
{
    if (row < 0 || row >= m_rows.rowsInSection(0))
        return;
    const SingleRegistration record = m_rows.at(0, row);
    ChosenHospital::choose(record.hosId, record.hosName);
    // The record's hospital is the chosen one now: both read its parameters.
    const RegistrationRecordRow::OrderDetail detail =
        RegistrationRecordRow::orderDetail(record, HospitalParameters(KQConfigure::parameters(record.hosId)),
                                           HospitalParameters(KQConfigure::parameters()));
    // The payment screen is pushed by name, with the detail's properties and title.
    pushScreen(QStringLiteral("PaymentViewController"), detail.properties, detail.title);
}

void RegistrationRecordsViewController::cellEvaluateBtnClick(int row)
{
    if (row < 0 || row >= m_rows.rowsInSection(0))
        return;
    // The whole record goes to the evaluation screen as its recentRegistrationEntity property.
    pushScreen(QStringLiteral("EvaluateViewController"),
               {{QStringLiteral("recentRegistrationEntity"), QVariant::fromValue(m_rows.at(0, row))}});
}
