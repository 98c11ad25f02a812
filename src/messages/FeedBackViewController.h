#pragma once

#include "common/BaseViewController.h"

#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Free-text feedback of at most 200 characters for the platform (101401);
// the reply comes back later as a pushed message. Opened from the me tab.
class FeedBackViewController : public BaseViewController
{
    Q_OBJECT
public:
    static constexpr int kMaxLength = 200;

    explicit FeedBackViewController(QWidget *parent = nullptr);

    void viewDidLoad() override;
    void submit();

    // The typed text as the form keeps it: cut to the limit, a lone blank emptied.
    static QString kept(const QString &typed);
    // The remaining-characters line above the text.
    static QString counterText(const QString &text);

private:
    void textViewDidChange();
    void sent(const QString &message);

    QPlainTextEdit *m_txtFeedBack = nullptr;
    QLabel *m_topLabel = nullptr;
    QPushButton *m_submitButton = nullptr;
};
