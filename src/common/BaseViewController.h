#pragma once

#include "platform/ui/LoadPart.h"
#include "platform/ui/ViewController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class AlertView;
class ListPaging;
class LoadFailedView;
class RequestScope;

// Base of every screen: keyboard handling, a back item without text for the
// next screen, the common background, and the screen's service calls. The
// screen is the part its loads fill unless they name another (LoadPart).
class BaseViewController : public ViewController, public LoadPart
{
    Q_OBJECT
public:
    // What a screen shows of the signed-in person, which every screen says
    // as it is made, decides what it does when someone else signs in or out.
    enum class PersonData {
        // Nobody's (hospitals, doctors, texts, an empty form): it stays as
        // it is, but for what the previous person typed into its fields.
        None,
        // One record of the person, or a form of theirs, handed over by a
        // list or menu: it leaves its stack at once, with every screen above
        // it (the root of a stack runs its whenPersonChanges step, or hides
        // what it showed, its title and its right bar buttons).
        Record,
        // The person's lists, menus and tabs: its parts are emptied, its
        // lists ask again for the new person, and its whenPersonChanges
        // step forgets what else it showed and asks for the rest, or shows
        // what it shows to nobody signed in.
        Lists,
    };

    explicit BaseViewController(PersonData personData, QWidget *parent = nullptr);
    ~BaseViewController() override;

    PersonData personData() const { return m_personData; }
    // How often the signed-in person changed in this run: work that ends
    // late (a save on another thread) compares it with the count when it
    // began, and does nothing of the person's when they differ.
    static quint64 personGeneration();

    // The service calls this screen owns; they end with it.
    RequestScope &api();
    // A text toast over the screen; ends editing first.
    void showToast(const QString &text, int hideAfterMs = 3000);

    // An alert titled with the app's name: the cancel button (index 0, when
    // not null), then the others. For code that has no screen at hand.
    static AlertView *appAlert(const QString &message, const QString &cancelTitle = QStringLiteral("确定"),
                               const QStringList &otherTitles = {});
    // An app-titled alert with one button; pressed runs while this screen lives.
    AlertView *alert(const QString &message, const QString &button = QStringLiteral("确定"),
                     std::function<void()> pressed = {});
    // An app-titled alert with a cancel button (index 0) and a confirm button
    // (index 1); the callbacks run while this screen lives.
    AlertView *confirm(const QString &message, const QString &cancelTitle, const QString &confirmTitle,
                       std::function<void()> confirmed, std::function<void()> cancelled = {});
    // An alert titled with the app's name and "确定" that closes this screen.
    void alertThenClose(const QString &message);
    // A message without title or buttons that goes by itself after seconds,
    // as if its one button had been pressed. For code that has no screen at hand.
    static AlertView *appNotice(const QString &message, double seconds);
    // The same over this screen; gone runs when it goes, while this screen lives.
    AlertView *notice(const QString &message, double seconds, std::function<void()> gone = {});

    // While a load of the screen got no usable answer (its load state says
    // so) the failure view ("加载失败，请检查网络后重试", "重新加载") covers
    // the screen and the bar leaves out the screen's right items, until
    // "重新加载", which sends again what got none.
    // The failure view while it is shown, else nullptr.
    LoadFailedView *shownLoadFailedView() const;
    // A form keeps what the patient typed: it says no answer in one alert
    // ("无法连接到服务器", "确定", "重新加载") instead of covering the screen.
    void setNoAnswerAlerts(bool alerts) { m_noAnswerAlerts = alerts; }

    bool showsContent() const override { return false; }
    void clearContent() override { }
    QWidget *partWidget() override { return this; }
    // Everything it lays out but its failure view and the overlays over it
    // (the busy indicator, toasts, alerts).
    QList<QWidget *> contentWidgets() override;
    QWidget *failureView() override;
    // No usable answer, and a refusal nobody said.
    bool drawsAsFailure(const LoadState &state) const override;

    // Pushes a screen made here onto this screen's stack, which then owns it;
    // without a stack the screen is deleted. The pushed screen or nullptr.
    template <typename T>
    T *push(std::unique_ptr<T> screen, bool animated = true)
    {
        return static_cast<T *>(pushOwned(std::unique_ptr<ViewController>(std::move(screen)), animated));
    }
    // Makes the screen registered under className with the properties. A
    // screen this build has not (or that refuses a property) is not made and
    // the toast says "暂无数据".
    std::unique_ptr<ViewController> makeScreen(const QString &className, const QVariantMap &properties = {});
    // makeScreen and push; without a stack nothing is made and the toast says
    // "暂无数据". A title that is not null replaces the screen's own.
    ViewController *pushScreen(const QString &className, const QVariantMap &properties = {},
                               const QString &title = QString());

    // Presents a screen made here as the root of a plain navigation stack
    // over this screen; the presentation then owns it. The presented screen
    // or nullptr.
    template <typename T>
    T *present(std::unique_ptr<T> screen, bool animated = true)
    {
        return static_cast<T *>(presentOwned(this, std::unique_ptr<ViewController>(std::move(screen)), animated));
    }
    // The same over any screen, for code that is given one (the sign-in gate).
    static ViewController *presentOwned(ViewController *presenter, std::unique_ptr<ViewController> screen,
                                        bool animated = true);

    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

    // The step of a screen whose PersonData is Lists (or the root of a stack
    // that shows a record), said in viewDidLoad. When someone signs in or out
    // the calls in flight (the previous person's) end at once, the book of
    // loads forgets them, every part is emptied and every list (ListPaging)
    // forgets its pages, so no failure view stays and no "重新加载" sends
    // them; changed runs while the screen is shown: at once, or as it next
    // starts to appear (before the screen's own viewWillAppear), so a screen
    // left in a stack neither asks before the new person's profile is stored
    // nor offers a sign-in from behind another screen. There the screen
    // forgets what else it showed of the person and loads again, or shows
    // its signed-out state. Then, with someone signed in, every list asked
    // before the change and not asked by the step is asked again, as the
    // screen now shows it (its selected segment, filter or term).
    void whenPersonChanges(std::function<void()> changed);
    // The same for a screen that loads each time it appears: forget runs as
    // changed does; ask, to load for the new person, only when the change
    // came while the screen was shown (else its own viewWillAppear asks)
    // and someone is signed in: nothing is asked for nobody.
    void whenPersonChanges(std::function<void()> forget, std::function<void()> ask);
    void viewWillAppear(bool animated) override;

protected:
    void drawLoadState() override;

private:
    void showLoadFailed(const QString &text);
    void hideLoadFailed();
    // Removes this screen (or the screen holding it) and those above it from
    // its stack; false where it is no stack's or is the root of its stack.
    bool leaveStack();
    void forgetShownContent();
    void forgetTypedText();

    void personChanged();
    void runPersonStep(bool appearing);
    void keepAlert(AlertView *alert);

    PersonData m_personData;
    std::function<void()> m_personChanged;
    bool m_personChangePending = false;
    // The lists asked before the change, to be asked again for the new person.
    QList<QPointer<ListPaging>> m_listsToAskAgain;
    // The alerts it opened: they ask about what it showed, and go when the person changes.
    QList<QPointer<AlertView>> m_alerts;

    ViewController *pushOwned(std::unique_ptr<ViewController> screen, bool animated);

    std::unique_ptr<RequestScope> m_api;
    LoadFailedView *m_loadFailedView = nullptr;
    bool m_noAnswerAlerts = false;
    QPointer<AlertView> m_noAnswerAlert;
};
