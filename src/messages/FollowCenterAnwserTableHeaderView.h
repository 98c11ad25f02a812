#pragma once

#include <QWidget>

class QLabel;

// Above a question: the category's title with its blue mark and line when
// the question opens a category, then the question.
class FollowCenterAnwserTableHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit FollowCenterAnwserTableHeaderView(QWidget *parent = nullptr);

    void setQuestion(const QString &question);
    void setCategory(const QString &content);
    bool isNoContent() const { return m_isNoContent; }
    void setIsNoContent(bool noContent);

private:
    QLabel *m_lblQuestion = nullptr;
    QLabel *m_lblContent = nullptr;
    QWidget *m_viewBlue = nullptr;
    QWidget *m_viewLine = nullptr;
    bool m_isNoContent = true;
};
