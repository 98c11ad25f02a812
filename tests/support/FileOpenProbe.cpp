/*
 * Writes a small style sheet into a temporary folder and watches it with non-blocking inotify for
 * open events. The markup helpers name the file as a linked sheet, an imported sheet and an image
 * source. opened() drains pending events and stays true once any open was seen.
 */
#include "support/FileOpenProbe.h"

#include <QFile>
#include <sys/inotify.h>
#include <unistd.h>

FileOpenProbe::FileOpenProbe() : m_path(m_dir.filePath(QStringLiteral("probe.css")))
{
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly))
        file.write("p { color: red; }\n");
    file.close();
    m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watch >= 0)
        inotify_add_watch(m_watch, QFile::encodeName(m_path).constData(), IN_OPEN);
}

FileOpenProbe::~FileOpenProbe()
{
    if (m_watch >= 0)
        ::close(m_watch);
}

QString FileOpenProbe::linkedStyleSheet() const
{
    return QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">").arg(m_path);
}

QString FileOpenProbe::importedStyleSheet() const
{
    return QStringLiteral("<style>@import url(\"file://%1\");</style>").arg(m_path);
}

QString FileOpenProbe::picture() const
{
    return QStringLiteral("<img src=\"%1\">").arg(m_path);
}

QString FileOpenProbe::markup() const
{
    return linkedStyleSheet() + importedStyleSheet() + picture();
}

QString FileOpenProbe::escapedMarkup() const
{
    return markup().toHtmlEscaped();
}

bool FileOpenProbe::opened()
{
    if (m_watch < 0)
        return true; // an unwatched file proves nothing
    // Reads until the non-blocking descriptor has nothing left. Any event read marks the file
    // opened for good.
    char events[4096];
    while (::read(m_watch, events, sizeof events) > 0)
        m_opened = true;
    return m_opened;
}
