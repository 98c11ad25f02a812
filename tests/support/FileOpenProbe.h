#pragma once

#include <QString>
#include <QTemporaryDir>

// A small style sheet in a file of its own that tells whether anything opened
// it: a text naming it must be shown without the file being read.
class FileOpenProbe
{
public:
    FileOpenProbe();
    ~FileOpenProbe();
    FileOpenProbe(const FileOpenProbe &) = delete;
    FileOpenProbe &operator=(const FileOpenProbe &) = delete;

    QString path() const { return m_path; }
    // Service texts naming the file the ways the rich-text reader would load it.
    QString linkedStyleSheet() const;
    QString importedStyleSheet() const;
    QString picture() const;
    // All three as markup, and as a text holding HTML quotes them: entities,
    // which an HTML reader turns back into markup.
    QString markup() const;
    QString escapedMarkup() const;
    bool opened();

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_watch = -1;
    bool m_opened = false;
};
