#pragma once

#include <QLabel>

// A label that shows its text as it is: service text that happens to look
// like HTML must never reach the rich-text reader, which loads style sheets
// and pictures named in it from local files.
class PlainLabel : public QLabel
{
public:
    explicit PlainLabel(QWidget *parent = nullptr);
    explicit PlainLabel(const QString &text, QWidget *parent = nullptr);
};
