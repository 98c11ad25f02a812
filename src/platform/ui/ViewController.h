#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class NavigationController;
class NavigationItem;
class TabBarController;
class TabBarItem;

// A screen. Its widgets are built once in viewDidLoad(), when the screen is
// first shown or view() is first asked for; the containers (navigation
// stack, tab bar, window, presentation) tell it when it will and did appear
// and disappear. A screen shown on its own as a window gets the same calls.
// Overrides of the view calls should call the base version first.
class ViewController : public QWidget
{
    Q_OBJECT
public:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    explicit ViewController(QWidget *parent = nullptr);
    ~ViewController() override;

    QWidget *view();
    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_loaded; }

    Appearance appearance() const { return m_appearance; }
    bool isAppeared() const { return m_appearance == Appearance::Appeared; }

    QString title() const { return m_title; }
    // Also the navigation item's title.
    void setTitle(const QString &title);
    NavigationItem *navigationItem() const;
    TabBarItem *tabBarItem() const;

    // Hides the tab bar while this screen is in a navigation stack; the
    // navigation stack sets it on every screen pushed above its root.
    bool hidesBottomBarWhenPushed() const { return m_hidesBottomBar; }
    void setHidesBottomBarWhenPushed(bool hides) { m_hidesBottomBar = hides; }

    ViewController *parentViewController() const { return m_parent; }
    // The screen holding widget: widget itself or the nearest of its parents.
    static ViewController *holding(QWidget *widget);
    // The nearest navigation stack or tab bar holding this screen.
    NavigationController *navigationController() const;
    TabBarController *tabBarController() const;

    // Covers the whole window with vc, which then belongs to the presenter.
    // The presentation goes to the outermost screen (over anything already
    // presented), which disappears while vc is shown.
    void presentViewController(ViewController *vc, bool animated = true, std::function<void()> completion = {});
    // Dismisses what this screen presents, or else the presentation this
    // screen is part of. The dismissed screens are deleted afterwards.
    void dismissViewControllerAnimated(bool animated = true, std::function<void()> completion = {});
    ViewController *presentedViewController() const;
    ViewController *presentingViewController() const;

    // Ends text editing anywhere inside this screen.
    void endEditing();

    virtual void viewDidLoad() { }
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated); }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated); }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated); }

    // Containers drive appearance with a begin/end pair; the calls pass on
    // to the children that are shown.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

signals:
    void titleChanged(const QString &title);
    // The screen starts to leave sight: another screen covers it, it leaves
    // its stack or presentation, or its window is hidden.
    void disappearing();

protected:
    // The children that appear and disappear with this container.
    virtual QList<ViewController *> childViewControllersForAppearance() const { return {}; }

    // Replaces the shown child `from` by `to` inside swap(), telling both
    // according to this container's own appearance.
    void transitionChild(ViewController *from, ViewController *to, bool animated, const std::function<void()> &swap);
    static void setParentViewController(ViewController *child, ViewController *parent);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class AppWindow;
    // The screen that is actually seen when root's window is shown.
    static ViewController *shownScreen(ViewController *root);
    static ViewController *outermost(const ViewController *vc);
    void attachToHost(QWidget *host);
    void finishPresentationAppearance(ViewController *presenter, ViewController *presented, bool animated);

    QString m_title;
    mutable NavigationItem *m_navigationItem = nullptr;
    mutable TabBarItem *m_tabBarItem = nullptr;
    bool m_loaded = false;
    bool m_hidesBottomBar = false;
    bool m_animated = false;
    Appearance m_appearance = Appearance::Disappeared;
    QList<QPointer<ViewController>> m_transitionChildren;
    QPointer<ViewController> m_parent;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    QPointer<QWidget> m_host;
};
