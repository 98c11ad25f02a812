#pragma once

#include "accounts/models/CardList.h"
#include "accounts/models/UserInfo.h"
#include "common/BaseViewController.h"
#include "platform/ui/TableModel.h"

#include <QStringList>

class InfoTxtTableViewCell;
class MeHeadTableViewCell;
class MyCardTableViewCell;
class RemoteImageView;
class TableView;

// The signed-in user's own information: head picture, name, masked ID-card
// number, sex, masked mobile number and, unless the hospital does without
// cards (HOS_MUST_CARD 2), the default card. The head row uploads a new
// picture, the name row opens the change of name, the card row the card
// chooser. Every showing loads the user and the cards again; when someone
// signs in or out what was shown goes at once.
class MyAccountViewController : public BaseViewController
{
    Q_OBJECT
public:
    // Row ids: 0-4 the rows of section 0, kCardRow the card row.
    static constexpr int kCardRow = 10;

    explicit MyAccountViewController(QWidget *parent = nullptr);

    TableView *tableAccount() const { return m_tableAccount; }
    QStringList arrayCellTitle() const { return m_arrayCellTitle; }
    const UserInfo &userModel() const { return m_userModel; }
    RemoteImageView *headImageView() const { return m_headImageView; }
    // Whether the hospital's cards are shown (HOS_MUST_CARD is not 2).
    static bool showsCards();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void didSelectRow(int section, int row);
    void ShowActionSheet();
    // A picture came back from the picker (already cropped by its editing).
    void didFinishPickingImage(const QImage &edited);
    // JPEG at quality 0.5, then Base64 without line breaks.
    static QByteArray headImageData(const QImage &image);

private:
    void loadUser();
    void loadCards();
    void reloadTable();
    QVariant rowData(int id, int role) const;
    void pickFrom(int source);

    QStringList m_arrayCellTitle;
    UserInfo m_userModel;
    bool m_userLoaded = false;
    CardList m_cardModel;
    bool m_cardsLoaded = false;
    TableModel<int> m_rows;
    TableView *m_tableAccount = nullptr;
    InfoTxtTableViewCell *m_infoCell = nullptr;
    MeHeadTableViewCell *m_headCell = nullptr;
    MyCardTableViewCell *m_cardCell = nullptr;
    RemoteImageView *m_headImageView = nullptr;
};
