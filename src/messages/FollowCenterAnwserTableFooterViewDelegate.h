#pragma once

class QPlainTextEdit;

// Told of every change of a question's free text.
class FollowCenterAnwserTableFooterViewDelegate
{
public:
    virtual ~FollowCenterAnwserTableFooterViewDelegate() = default;
    virtual void FooterTextViewDidChangeAtSection(int section, QPlainTextEdit *textView) = 0;
};
