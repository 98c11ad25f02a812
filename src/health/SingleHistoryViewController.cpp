/*
 * Lists the entries of one chronic disease. requestEntries asks 101509 for the person's entries
 * page by page and keeps only those HistoryList::ofDisease picks for m_slowName. prepareEditor
 * sets up the add or edit screen for that disease, so setSlowName has to be called before the
 * first request.
 */
#include "health/SingleHistoryViewController.h"

#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/Session.h"
#include "health/AddSlowAndPastViewController.h"
#include "health/models/HistoryEntryList.h"
#include "platform/foundation/AppConfig.h"

SingleHistoryViewController::SingleHistoryViewController(QWidget *parent)
    : HealthHistoryViewController(PersonData::Record, parent)
{
    setObjectName(QStringLiteral("SingleHistoryViewController"));
}

void SingleHistoryViewController::viewDidLoad()
{
    HealthHistoryViewController::viewDidLoad();
}

void SingleHistoryViewController::setSlowName(const QString &name)
{
    // The disease name is also the screen title.
    m_slowName = name;
    setTitle(name);
}

void SingleHistoryViewController::requestEntries(const PageRequest &request)
{
    // Only psnId is sent; the disease filter runs on each page after it arrives, so a page can
    // show fewer entries than were returned.
    api()
        .call<HistoryEntryList>(QStringLiteral("101509"), {{QStringLiteral("psnId"), Session::psnId()}},
                                RequestScope::Errors::Alert)
        .withoutSystemCode()
        .besideArgs({{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))}})
        .busy()
        .page(paging(), request)
        .success(
            [this](const HistoryEntryList &list) { showEntries(HistoryList::ofDisease(list.entries, m_slowName)); });
}

void SingleHistoryViewController::prepareEditor(AddSlowAndPastViewController *editor, bool edit) const
{
    // Only adding hands the editor the disease name; editing leaves the name the editor already
    // holds. The title comes from the same chronic tag and edit tag.
    editor->setFromTag(HistoryEditor::FromTag::Chronic);
    editor->setEditTag(editorEditTag(edit));
    if (!edit)
        editor->setSlowName(m_slowName);
    editor->setTitle(HistoryEntryForm::title(HistoryEditor::FromTag::Chronic, editorEditTag(edit)));
}
