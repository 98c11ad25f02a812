#pragma once

#include "accounts/models/CardList.h"
#include "common/BaseViewController.h"
#include "common/ChooseCardViewControllerDelegate.h"
#include "platform/foundation/WeakDelegate.h"
#include "platform/ui/TableModel.h"

class ListPaging;
class QLabel;
class TableView;
struct PageRequest;

// The signed-in user's patient cards: the default card ticked, a tap makes
// a card the default one on the service and closes, a swipe deletes a card,
// "添加" opens the add-card screen. The list is asked for on every showing;
// when someone signs in or out the cards go at once.
class ChooseCardViewController : public BaseViewController, public DelegateHolder<ChooseCardViewControllerDelegate>
{
    Q_OBJECT
public:
    explicit ChooseCardViewController(QWidget *parent = nullptr);

    TableView *tableCards() const { return m_tableCards; }
    QWidget *viewNoCard() const { return m_viewNoCard; }
    const CardList &cardModel() const { return m_cardModel; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void chooseCard(int row);
    void deleteCard(int row);
    void addCard();

private:
    void loadCards(const PageRequest &request);
    void reloadRows();

    CardList m_cardModel;
    TableModel<SingleCard> m_rows;
    TableView *m_tableCards = nullptr;
    ListPaging *m_paging = nullptr;
    QWidget *m_viewNoCard = nullptr;
};
