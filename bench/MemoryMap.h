#pragma once

// Where a process's resident memory is, from /proc/self/smaps, in kB:
//   libraries  code and data of the program and the shared libraries mapped;
//   fonts      font files and font caches mapped;
//   pictures   pixel buffers shared with the display server (the window's
//              frame on a display) and the pictures the process drew: what
//              Qt's picture cache holds, counted by the child itself;
//   heap       anonymous memory (malloc's arenas and large blocks, the
//              stacks), less the pictures counted above;
//   files      any other file mapped (locale, caches of icons or shaders).
// line() prints "name=kB ..." for the parent to read back with parse();
// largest() the mappings that hold the most, by path.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <algorithm>
#include <map>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

class MemoryMap
{
public:
    static constexpr const char *kinds[] = {"libraries", "fonts", "pictures", "heap", "files"};

    static MemoryMap ofThisProcess(long pictureHeapKb = 0)
    {
        MemoryMap map;
        QFile smaps(QStringLiteral("/proc/self/smaps"));
        if (!smaps.open(QIODevice::ReadOnly))
            return map;
        const QByteArray program = programPath();
        const char *kind = "heap";
        QByteArray path;
        // A mapping's header line ("start-end perms offset dev inode path"), then its fields.
        for (const QByteArray &line : smaps.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            const int colon = line.indexOf(':');
            const int space = line.indexOf(' ');
            if (colon < 0 || (space >= 0 && space < colon)) {
                path = pathOf(line);
                kind = kindOf(path, program);
                continue;
            }
            if (line.startsWith("Rss:")) {
                const long kb = line.mid(4).trimmed().split(' ').value(0).toLong();
                map.m_kb[kind] += kb;
                map.m_byPath[(path.isEmpty() ? QByteArray("[anonymous]") : path).toStdString()] += kb;
            }
        }
        // Pictures drawn by the process live in its heap: moved, not added.
        const long moved = std::min(pictureHeapKb, map.m_kb["heap"]);
        map.m_kb["heap"] -= moved;
        map.m_kb["pictures"] += moved;
        return map;
    }

    long kb(const char *kind) const
    {
        const auto it = m_kb.find(kind);
        return it == m_kb.end() ? 0 : it->second;
    }

    long residentKb() const
    {
        long sum = 0;
        for (const auto &[kind, kb] : m_kb)
            sum += kb;
        return sum;
    }

    // "kB path" of the n mappings holding the most, largest first.
    QList<QByteArray> largest(int n) const
    {
        std::vector<std::pair<long, std::string>> sorted;
        for (const auto &[path, kb] : m_byPath)
            sorted.push_back({kb, path});
        std::sort(sorted.rbegin(), sorted.rend());
        QList<QByteArray> lines;
        for (int i = 0; i < n && i < int(sorted.size()); ++i)
            lines << QByteArray::number(qlonglong(sorted[i].first)) + ' ' + QByteArray::fromStdString(sorted[i].second);
        return lines;
    }

    QByteArray line() const
    {
        QByteArray text;
        for (const char *kind : kinds)
            text += (text.isEmpty() ? "" : " ") + QByteArray(kind) + '=' + QByteArray::number(qlonglong(kb(kind)));
        return text;
    }

    static MemoryMap parse(const QByteArray &line)
    {
        MemoryMap map;
        for (const QByteArray &part : line.split(' ')) {
            const int equals = part.indexOf('=');
            if (equals > 0)
                map.m_kb[part.left(equals).toStdString()] = part.mid(equals + 1).toLong();
        }
        return map;
    }

private:
    static QByteArray programPath()
    {
        char path[4096];
        const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
        return length > 0 ? QByteArray(path, int(length)) : QByteArray();
    }

    // The path of a mapping's header line, or its bracketed name; empty for anonymous memory.
    static QByteArray pathOf(const QByteArray &header)
    {
        const QList<QByteArray> fields = header.simplified().split(' ');
        if (fields.size() < 6)
            return QByteArray();
        QByteArray path = fields[5];
        for (int i = 6; i < fields.size(); ++i)
            path += ' ' + fields[i];
        return path;
    }

    static const char *kindOf(const QByteArray &path, const QByteArray &program)
    {
        if (path.isEmpty() || path.startsWith("[heap]") || path.startsWith("[stack") || path.startsWith("[anon"))
            return "heap";
        if (path.startsWith("/SYSV") || path.startsWith("/dev/shm/") || path.startsWith("/memfd:")
            || path.startsWith("/dev/dri/"))
            return "pictures";
        if (path.startsWith('['))
            return "files";
        if (path == program || path.contains(".so"))
            return "libraries";
        const QByteArray lower = path.toLower();
        if (lower.endsWith(".ttf") || lower.endsWith(".otf") || lower.endsWith(".ttc") || lower.endsWith(".pfb")
            || lower.contains("/fontconfig/"))
            return "fonts";
        return "files";
    }

    std::map<std::string, long> m_kb;
    std::map<std::string, long> m_byPath;
};
