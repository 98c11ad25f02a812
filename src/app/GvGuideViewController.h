#pragma once

#include "common/BaseViewController.h"

#include <QPointer>

class PageControl;
class PagingScrollView;
class QPushButton;
#include <QVariantAnimation>

// The guide pictures shown over the whole window on the first launch of a
// new version. Leaving them (skip or enter) stores the version's guide flag.
class GvGuideViewController : public BaseViewController
{
    Q_OBJECT
public:
    static int animationMs() { return 400; }

    // The one guide, made when first asked for (again after its window went).
    static GvGuideViewController *sharedGuide();
    // Back to the first page, then over the window.
    static void show();
    static void hide();
    // Left once under this version: the flag is stored under the version number.
    static bool wasLeft();

    void showGuide();
    void hideGuide();
    void pressEnterButton();
    void scrollViewDidScroll();

    bool animating() const { return m_animating; }
    bool isOnScreen() const;
    PagingScrollView *pageScroll() const { return m_pageScroll; }
    PageControl *pageControl() const { return m_pageControl; }
    QStringList pictureNames() const { return m_pictures; }

    void viewDidLoad() override;

private:
    GvGuideViewController();
    static QWidget *mainWindow();
    QPushButton *makeSkipButton(QWidget *page);
    QPushButton *makeEnterButton(QWidget *page, bool shortScreen);

    bool m_animating = false;
    PagingScrollView *m_pageScroll = nullptr;
    PageControl *m_pageControl = nullptr;
    QStringList m_pictures;
    QPointer<QVariantAnimation> m_animation;
};
