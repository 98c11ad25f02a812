#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class ChooseDocTitleOrHosLevelCollectionViewCell;
class ChooseDocTitleOrHosLevelHeaderView;
class QPushButton;
class QScrollArea;
class RkCollectionViewLayout;

// The option grid a list drops down under its filter bar: sections of
// options, one chosen per section, each under its title (and, where the
// screen asks, the chosen option's text beside it), with "确定" (and "取消"
// where the screen offers it) below. A tap only moves the choice; the screen
// reads the choices when it hears confirmed().
class FilterPanel : public QWidget
{
    Q_OBJECT
public:
    struct Section
    {
        QString title;
        QStringList options;
        bool showsChoice = false; // the chosen option's text beside the title
    };
    enum class Buttons { ConfirmOnly, CancelAndConfirm };

    static constexpr int kButtonAreaHeight = 56;

    explicit FilterPanel(Buttons buttons, QWidget *parent = nullptr);

    // Replaces the grid; the first option of every section is chosen.
    void setSections(const QList<Section> &sections);
    int sectionCount() const { return int(m_sections.size()); }
    // Out-of-range sections or options change nothing.
    void select(int section, int option);
    // The chosen option of a section, -1 when it has none.
    int selected(int section) const;

    QList<ChooseDocTitleOrHosLevelCollectionViewCell *> items(int section) const;
    ChooseDocTitleOrHosLevelHeaderView *header(int section) const;
    QPushButton *confirmButton() const { return m_confirmButton; }
    // Null for a panel with the confirm button only.
    QPushButton *cancelButton() const { return m_cancelButton; }

    // Every section and the buttons at this width; the grid scrolls in less.
    int preferredHeight(int width) const;
    // Dropped down under a filter bar, the panel asks for its preferred height.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return preferredHeight(width); }

signals:
    void confirmed();
    void cancelled();

private:
    struct Built
    {
        Section section;
        QPointer<ChooseDocTitleOrHosLevelHeaderView> header;
        QList<QPointer<ChooseDocTitleOrHosLevelCollectionViewCell>> items;
    };

    QScrollArea *m_scroll = nullptr;
    QWidget *m_grid = nullptr;
    RkCollectionViewLayout *m_gridLayout = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QList<Built> m_sections;
};
