/*
 * Lists the user's related patients, one table section per patient, loaded from function 100216
 * through a refresh-only ListPaging each time the screen appears. m_relationModel holds the last
 * list, and reloadTable turns it into the sections of m_rows and the footer count after both a
 * load and a delete. The row mapping reads card-type names from m_arrayCardType, which arrives
 * separately from 100103 and only triggers a repaint. A change of person empties the list at once.
 */
#include "accounts/RelatedPatientViewController.h"

#include "accounts/PatientInfoViewController.h"
#include "accounts/PatientTableViewCell.h"
#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/Session.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

RelatedPatientViewController::RelatedPatientViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent), m_rows([this](const SingleRelation &relation, int role) {
          return PatientTableViewCell::data({relation.name, relation.getSex(), relation.idCardWithHide(),
                                             relation.phoneWithHide(), relation.cardNumber,
                                             // A kind the terms do not name is not said.
                                             m_arrayCardType.meaning(relation.cardType, QString())},
                                            role);
      })
{
    setObjectName(QStringLiteral("RelatedPatientViewController"));
}

void RelatedPatientViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("相关就诊人"));
    Theme::fill(this, Theme::backgroundColor());
    auto *add = new BarButtonItem(QStringLiteral("添加"));
    add->setObjectName(QStringLiteral("btnAdd"));
    add->setStyle(BarButtonItem::Style::Done);
    connect(add, &BarButtonItem::triggered, this, &RelatedPatientViewController::addPatient);
    navigationItem()->setRightBarButtonItem(add);

    m_tablePatient = new TableView(this);
    m_tablePatient->setObjectName(QStringLiteral("tablePatient"));
    m_tablePatient->setCellDelegate(new PatientTableViewCell);
    m_tablePatient->setModel(&m_rows);
    // There is a single utility button, so any tap on a row's utility button means delete.
    m_tablePatient->setUtilityButtons({{QStringLiteral("删除"), Theme::destructiveColor()}});
    Theme::fill(m_tablePatient, Theme::backgroundColor());
    m_footerLabel = new QLabel;
    m_footerLabel->setObjectName(QStringLiteral("labelFooter"));
    m_footerLabel->setFixedHeight(30);
    m_footerLabel->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_footerLabel, TextStyle::Caption, Theme::placeholderTextColor());
    m_tablePatient->setTableFooterView(m_footerLabel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tablePatient);
    // Patients are identified by section, not row, since each section holds exactly one.
    connect(m_tablePatient, &TableView::rowTapped, this, [this](int section, int) { openPatient(section); });
    connect(m_tablePatient, &TableView::utilityButtonTapped, this,
            [this](int section, int, int) { deletePatient(section); });
    // The footer counts the patients, none too.
    m_tablePatient->setEmptyText(QString());
    // Refresh-only paging means each load replaces the whole list; there are no further pages.
    m_paging = new ListPaging(
        m_tablePatient, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { loadRelations(request); },
        this);
    // On a person change the old list is dropped at once rather than left until the next load.
    whenPersonChanges([this] {
        m_relationModel = RelationList();
        reloadTable();
    });

    api()
        .call<CardTypeTerms>(QStringLiteral("100103"), {{QStringLiteral("code"), QStringLiteral("CARD_TYPE")}},
                             RequestScope::Errors::Silent)
        .withoutSystemCode()
        .success([this](const CardTypeTerms &terms) {
            // The terms are stored whole; the rows already shown keep their sections.
            m_arrayCardType = terms;
            // The rows name their card types as soon as the terms are known.
            m_tablePatient->listView()->viewport()->update();
        });
}

void RelatedPatientViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // The list reloads on every appearance, so additions and edits made in the patient form show
    // on return.
    m_paging->reload();
}

void RelatedPatientViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // Swipes are closed on leaving, so no row is left open when the screen comes back.
    m_tablePatient->closeSwipes();
}

void RelatedPatientViewController::loadRelations(const PageRequest &request)
{
    // The whole answer replaces m_relationModel; the page request is passed on to m_paging through
    // .page.
    api()
        .call<RelationList>(QStringLiteral("100216"), {{QStringLiteral("psnId"), Session::psnId()}},
                            RequestScope::Errors::Alert)
        .withoutSystemCode()
        .busy()
        .page(m_paging, request)
        .success([this](const RelationList &list) {
            m_relationModel = list;
            reloadTable();
        });
}

void RelatedPatientViewController::reloadTable()
{
    // Swipes are closed before the rebuild, so no row stays open over a section that now holds
    // another patient.
    m_tablePatient->closeSwipes();
    // One section per patient, each after a narrow gap.
    QList<TableModel<SingleRelation>::Section> sections;
    for (const SingleRelation &relation : m_relationModel.relevantPatienList)
        sections.append({QString(), {relation}, QString()});
    m_rows.setSections(sections);
    // The footer counts the list itself, so with 3 patients it reads "已有3位就诊人…", and with none it
    // reads 0.
    m_footerLabel->setText(
        QStringLiteral("已有%1位就诊人，还可添加其他就诊人").arg(m_relationModel.relevantPatienList.size()));
}

void RelatedPatientViewController::addPatient()
{
    auto form = std::make_unique<PatientInfoViewController>();
    form->setFromTag(PatientInfoViewController::FromTag::Add);
    form->setTitle(QStringLiteral("添加就诊人"));
    push(std::move(form));
}

void RelatedPatientViewController::openPatient(int section)
{
    // Out-of-range sections are ignored; the table may have changed since the tap.
    if (section < 0 || section >= m_rows.sectionCount())
        return;
    auto form = std::make_unique<PatientInfoViewController>();
    form->setFromTag(PatientInfoViewController::FromTag::Edit);
    form->setRelation(m_rows.at(section, 0));
    form->setTitle(QStringLiteral("就诊人信息"));
    push(std::move(form));
}

void RelatedPatientViewController::deletePatient(int section)
{
    if (section < 0 || section >= m_rows.sectionCount())
        return;
    // The patient goes with the request: the list may change before the answer.
    const SingleRelation relation = m_rows.at(section, 0);
    api()
        .call(QStringLiteral("100218"),
              {{QStringLiteral("patienId"), relation.patienId}, {QStringLiteral("psnId"), Session::psnId()}},
              RequestScope::Errors::Alert)
        .withoutSystemCode()
        .userStarted()
        .success([this, relation] {
            // Finds the deleted patient in the current list by patienId, or by whole-value
            // equality when the sent relation has no patienId. Only the first match is removed,
            // and if a reload has already dropped it, nothing changes.
            QList<SingleRelation> &list = m_relationModel.relevantPatienList;
            qsizetype at = -1;
            for (qsizetype i = 0; i < list.size() && at < 0; ++i)
                if (relation.patienId.isEmpty() ? list.at(i) == relation : list.at(i).patienId == relation.patienId)
                    at = i;
            if (at < 0)
                return;
            list.removeAt(at);
            reloadTable();
        });
}
