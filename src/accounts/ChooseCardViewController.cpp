/*
 * Shows the signed-in user's patient cards. m_cardModel holds the last answer of call 100207, and
 * m_rows is refilled from it by reloadRows, which also closes any open swipe. The list is
 * requested on every appearance, with load errors kept silent, and cleared at once when the person
 * changes. A tap makes a card the default through call 10020601, then updates the local list,
 * tells the delegate and closes. A swipe button deletes through call 100208 and removes the card
 * locally. Both actions work on a copy of the tapped card rather than a row index, because the
 * list may change before the answer arrives.
 */
#include "accounts/ChooseCardViewController.h"

#include "accounts/AddCardViewController.h"
#include "accounts/ChooseCardTableViewCell.h"
#include "accounts/models/CardChoice.h"
#include "common/ListPaging.h"
#include "common/RequestScope.h"
#include "core/Session.h"
#include "platform/foundation/AppConfig.h"
#include "platform/json/ServiceValue.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/PlainLabel.h"
#include "platform/ui/TableView.h"
#include "platform/ui/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

ChooseCardViewController::ChooseCardViewController(QWidget *parent)
    : BaseViewController(PersonData::Lists, parent),
      m_rows([](const SingleCard &card, int role) { return ChooseCardTableViewCell::data(card, role); })
{
    setObjectName(QStringLiteral("ChooseCardViewController"));
}

void ChooseCardViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setTitle(QStringLiteral("选择就诊卡"));
    Theme::fill(this, Theme::backgroundColor());

    m_tableCards = new TableView(this);
    m_tableCards->setObjectName(QStringLiteral("tableCards"));
    m_tableCards->setCellDelegate(new ChooseCardTableViewCell);
    m_tableCards->setModel(&m_rows);
    // There is one utility button, and the handler below ignores the button index, so any utility
    // tap means delete.
    m_tableCards->setUtilityButtons({{QStringLiteral("删除"), Theme::destructiveColor()}});
    Theme::fill(m_tableCards, Theme::backgroundColor());

    QLabel *noCard = new PlainLabel(QStringLiteral("您还没有就诊卡\n点击右上角“添加”绑定就诊卡"));
    noCard->setObjectName(QStringLiteral("viewNoCard"));
    noCard->setAlignment(Qt::AlignCenter);
    Theme::setTextStyle(noCard, TextStyle::Body, Theme::secondaryTextColor());
    // Kept so callers can reach the empty view through viewNoCard.
    m_viewNoCard = noCard;
    m_tableCards->setEmptyView(noCard);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tableCards);

    auto *add = new BarButtonItem(QStringLiteral("添加"));
    add->setObjectName(QStringLiteral("btnAdd"));
    add->setStyle(BarButtonItem::Style::Done);
    connect(add, &BarButtonItem::triggered, this, &ChooseCardViewController::addCard);
    navigationItem()->setRightBarButtonItem(add);

    // The list has one flat section, so only the row index is used.
    connect(m_tableCards, &TableView::rowTapped, this, [this](int, int row) { chooseCard(row); });
    connect(m_tableCards, &TableView::utilityButtonTapped, this, [this](int, int row, int) { deleteCard(row); });
    m_paging = new ListPaging(
        m_tableCards, ListPaging::Mode::RefreshOnly, [this](const PageRequest &request) { loadCards(request); }, this);
    // Clears the cards immediately on a person change instead of waiting for the next appearance's
    // request.
    whenPersonChanges([this] {
        m_cardModel = CardList();
        reloadRows();
    });
}

void ChooseCardViewController::viewWillAppear(bool animated)
{
    BaseViewController::viewWillAppear(animated);
    // Reloading on every appearance means a card added in the add-card screen shows once the user
    // comes back.
    m_paging->reload();
}

void ChooseCardViewController::viewWillDisappear(bool animated)
{
    BaseViewController::viewWillDisappear(animated);
    // Closes any open swipe so the screen is not left with a delete button showing.
    m_tableCards->closeSwipes();
}

void ChooseCardViewController::loadCards(const PageRequest &request)
{
    api()
        .call<CardList>(QStringLiteral("100207"),
                        {{QStringLiteral("sysCode"), AppConfig::instance().string(QStringLiteral("systemCode"))},
                         {QStringLiteral("psnId"), Session::psnId()}},
                        RequestScope::Errors::Silent)
        .busy()
        .page(m_paging, request)
        .success([this](const CardList &list) {
            m_cardModel = list;
            reloadRows();
        });
}

void ChooseCardViewController::reloadRows()
{
    // Swipes are closed before the rows change, so no delete button stays open over a different
    // card.
    m_tableCards->closeSwipes();
    m_rows.setRows(m_cardModel.cardList());
}

void ChooseCardViewController::chooseCard(int row)
{
    const QList<SingleCard> shown = m_rows.rows();
    if (row < 0 || row >= shown.size())
        return;
    // The card is copied by value for the callback, so a reload before the answer does not change
    // which card is marked.
    const SingleCard card = shown.at(row);
    api()
        .call(QStringLiteral("10020601"),
              CardChoice::defaultCardArguments(card, AppConfig::instance().string(QStringLiteral("systemCode"))),
              RequestScope::Errors::Alert)
        .userStarted()
        .success([this, card] {
            // The local list is updated and redrawn without another 100207 request.
            CardChoice::markDefault(m_cardModel.cardList(), card);
            reloadRows();
            // The delegate is told before the pop, while this screen is still in the stack.
            if (ChooseCardViewControllerDelegate *d = delegate())
                d->chooseCardThenGoToRegistrate();
            if (NavigationController *nav = navigationController(); nav && nav->topViewController() == this)
                nav->popViewControllerAnimated(true);
        });
}

void ChooseCardViewController::deleteCard(int row)
{
    const QList<SingleCard> shown = m_rows.rows();
    if (row < 0 || row >= shown.size())
        return;
    // The card itself goes with the request: by the time the answer comes the
    // list may have been reloaded or another card deleted.
    const SingleCard card = shown.at(row);
    // Read once, so the arguments and the extra sysCode argument carry the same value.
    const QString sysCode = AppConfig::instance().string(QStringLiteral("systemCode"));
    api()
        .call(QStringLiteral("100208"), CardChoice::deleteArguments(card, sysCode, Session::psnId()),
              RequestScope::Errors::Alert)
        .besideArgs({{QStringLiteral("sysCode"), sysCode}})
        .userStarted()
        .success([this, card] {
            // The rows are redrawn only when the card was found and removed; if it was already
            // missing from the reloaded list, the table stays as it is.
            if (CardChoice::remove(m_cardModel.cardList(), card))
                reloadRows();
        });
}

void ChooseCardViewController::addCard()
{
    // Returning from this screen triggers viewWillAppear, which fetches the list again.
    auto next = std::make_unique<AddCardViewController>();
    next->setFromTag(AddCard::FromTag::AddOnService);
    push(std::move(next));
}
