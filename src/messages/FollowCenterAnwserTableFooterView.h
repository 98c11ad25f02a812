/*
 * Declares the free-text footer, which also holds a delegate through DelegateHolder and reports
 * its section index with every text change.
 */
#pragma once

#include "messages/FollowCenterAnwserTableFooterViewDelegate.h"
#include "platform/foundation/WeakDelegate.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;

// Under a question with a free text: its label and the text box.
class FollowCenterAnwserTableFooterView : public QWidget,
                                          public DelegateHolder<FollowCenterAnwserTableFooterViewDelegate>
{
    Q_OBJECT
public:
    explicit FollowCenterAnwserTableFooterView(QWidget *parent = nullptr);

    void setLabel(const QString &text, bool topLine);
    void setText(const QString &text);
    int section() const { return m_section; }
    void setSection(int section) { m_section = section; }
    QPlainTextEdit *textViewAnwser() const { return m_textViewAnwser; }

private:
    QLabel *m_lblQuestion = nullptr;
    QWidget *m_topLine = nullptr;
    QPlainTextEdit *m_textViewAnwser = nullptr;
    // Stays 0 until setSection is called. Edits made before that are reported as section 0.
    int m_section = 0;
};
