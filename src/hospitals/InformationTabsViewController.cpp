/*
 * A base screen for a hospital's fixed information pages: subclasses pass in a title and a parent
 * type id. viewDidLoad builds a tab strip and a web page with an empty-text label stacked over it,
 * then calls loadData. loadData asks service 100401 once for the types under that parent and keeps
 * the answer in m_model. A tab tap then shows that type's body from the kept model without asking
 * the service again.
 */
#include "hospitals/InformationTabsViewController.h"

#include "common/RequestScope.h"
#include "core/ChosenHospital.h"
#include "hospitals/models/NewsRequest.h"
#include "common/SelectableButton.h"
#include "common/TabStrip.h"
#include "platform/json/IntegerValue.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toast.h"
#include "platform/web/WebView.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

InformationTabsViewController::InformationTabsViewController(const QString &title, const QString &parentTypeId,
                                                             QWidget *parent)
    : BaseViewController(PersonData::None, parent), m_fixedTitle(title), m_parentTypeId(parentTypeId)
{ }

QString InformationTabsViewController::bodyOf(const TypeList &type)
{
    // A type with no bulletins has no body.
    return type.bulletin.isEmpty() ? QString() : type.bulletin.first().content;
}

void InformationTabsViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(m_fixedTitle);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_topView = new TabStrip(TabStrip::typeTabs(TabStrip::Sizing::FitTitle), this);
    m_topView->setObjectName(QStringLiteral("topView"));
    layout->addWidget(m_topView);
    connect(m_topView, &TabStrip::tabTapped, this, &InformationTabsViewController::btnClick);

    // Service text: shown, never run; it fetches only its pictures and style sheets.
    m_webView = api().page(this, RequestScope::PageContent::HospitalText);
    m_webView->setObjectName(QStringLiteral("WebView"));
    // A type without a body says so over the blank page.
    m_emptyLabel = new PlainLabel(QStringLiteral("暂无数据"), this);
    m_emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(m_emptyLabel, TextStyle::Body, Theme::placeholderTextColor());
    // The label passes taps through to the page beneath it.
    m_emptyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyLabel->hide();
    auto *pane = new QGridLayout;
    // Both widgets share one grid cell, so the label lies over the page.
    pane->addWidget(m_webView, 0, 0);
    pane->addWidget(m_emptyLabel, 0, 0);
    layout->addLayout(pane, 1);
    connect(m_webView, &WebView::didFailLoad, this,
            [this] { Toast::showLabel(this, QStringLiteral("无法连接到服务器"), 2000); });
    loadData();
}

void InformationTabsViewController::loadData()
{
    api()
        .call<std::optional<HospitalNews>>(QStringLiteral("100401"),
                                           NewsRequest::typeArgs(ChosenHospital::hosId(), m_parentTypeId),
                                           RequestScope::Errors::Silent)
        .success([this](const std::optional<HospitalNews> &news) {
            // Kept even when empty; btnClick then ignores every tap.
            m_model = news;
            if (!news)
                return;
            QStringList titles;
            for (const TypeList &type : news->typeList)
                titles << type.typeName;
            // The mark stands under the first tab; no title is coloured before a tap.
            m_topView->setTabs(titles);
            // With no types, the page stays blank and the label stays hidden.
            if (!news->typeList.isEmpty())
                showBody(bodyOf(news->typeList.first()));
        });
}

void InformationTabsViewController::btnClick(int index)
{
    if (!m_model || index < 0 || index >= m_model->typeList.size())
        return;
    const TypeList &type = m_model->typeList.at(index);
    // Updated only by taps, so it stays 0 until the first one.
    m_currentChoosen = IntegerValue::of(type.typeId);
    m_topView->setCurrentIndex(index, true);
    // Tabs sized to their titles may run past the strip, so the tapped one is scrolled into view.
    m_topView->scrollToTab(index);
    showBody(bodyOf(type));
}

void InformationTabsViewController::showBody(const QString &body)
{
    m_webView->loadHTMLString(body);
    // Whitespace-only text counts as empty: a body of "  \n" shows the label.
    m_emptyLabel->setVisible(body.trimmed().isEmpty());
    // Raised again after each load so the label stays above the page in their shared cell.
    m_emptyLabel->raise();
}
