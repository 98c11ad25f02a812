#pragma once

#include "platform/ui/LoadState.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class LoadPart;

// The loads of one screen, each by its ticket: the part it fills (the
// screen, a table, an area of it), what it asks (its code and arguments,
// the key), the loads whose callbacks started it, and how it ended. The book
// is the one writer of every part's load state.
//
// A newer load overtakes an older one: in the screen, a newer send of the
// same load; in any other part, any newer load of the part but those its own
// callbacks started. An overtaken ticket is no longer current, and its
// ending does nothing: its caller runs none of its callbacks, and the part's
// state stays as the newer load has it. A call whose content the screen keeps
// without its answer fills no part, but a newer send of it overtakes it too.
//
// A load of other content than its part shows (another segment, filter,
// term or person) empties the part as it starts; the same load asked again
// keeps what it shows, and without an answer keeps it in sight and says so
// in a toast. A load without a usable answer, or refused (on the screen: with
// nobody saying so), leaves its part's failure view until reloadAll() sends
// it again; a refusal over what its part has in sight leaves that there, and
// is said in a toast where nobody said it.
class LoadBook
{
public:
    // 0 is no load: a call that fills no part, always current.
    using Ticket = quint64;
    enum class Ending { Answered, Refused, Unanswered, Cancelled };

    // What a load is to its part, and how it is sent again.
    struct Load
    {
        // Its code and arguments.
        QString key;
        // A later page of the list its part shows: it adds to it.
        bool continues = false;
        // A search the user asked for shows its own answer, however it ends;
        // without one the user's tap says so in a toast.
        bool userStarted = false;
        std::function<void()> again;
    };
    // The loads whose callbacks are running, oldest first.
    struct Lineage
    {
        QList<Ticket> tickets;
        QStringList keys;
    };

    // say: a toast over the screen. Without a screen the book keeps parts alone.
    LoadBook(LoadPart *screen, std::function<void(const QString &)> say);
    LoadBook(const LoadBook &) = delete;
    LoadBook &operator=(const LoadBook &) = delete;

    // A load of part starts, started by the loads whose callbacks run now.
    Ticket started(LoadPart *part, const Load &load);
    // A call that fills no part, whose content the screen keeps without it:
    // current until a newer send of it, forgotten once it ended.
    Ticket kept(const Load &load);
    // A page of a list starts before its call is made, which names it as it
    // goes (named()); a page found without the service just ends.
    Ticket opened(LoadPart *part);
    void named(Ticket ticket, const Load &load);

    // Whether no newer load overtook it (an ended ticket stays current until then).
    bool isCurrent(Ticket ticket) const;
    // Sets the part's state by how the load ended; false, doing nothing, for
    // a ticket no longer current. A refusal is said: by an alert or a toast,
    // or by the screen's own step; a part other than the screen draws it as
    // its failure all the same, and the screen an unsaid one.
    bool ended(Ticket ticket, Ending ending, const QString &words = QString(), bool refusalSaid = true);

    // Sends again, in the order they were sent, every current load whose
    // part shows its failure; a load started from another's callbacks goes
    // again with it, not twice.
    void reloadAll();
    // What reloadAll() loads again beside the loads (the screen's pages that failed).
    void setAlsoReloads(std::function<void()> also) { m_alsoReloads = std::move(also); }
    // Told of each load on its way that a newer one overtook.
    void setOnOvertaken(std::function<void(Ticket)> overtaken) { m_onOvertaken = std::move(overtaken); }
    int failedCount() const;
    // What reloadAll() sends again: the keys of the loads whose part shows their failure.
    QStringList failedKeys() const;
    // Forgets every load: no ticket is current any more, and every part is
    // emptied and says nothing until a new load ends (another person).
    void forgetPerson();
    // The same for one part.
    void forget(LoadPart *part);
    // The screen put into part, itself, what an answer of this load gave (a
    // segment's rows kept from an earlier or a background answer): the
    // part's loads on their way are overtaken, the part says it was
    // answered, and the load asked again keeps the rows in sight.
    void shown(LoadPart *part, const QString &key);

    Lineage lineage() const { return m_lineage; }
    // The lineage of what ticket's callbacks start.
    Lineage lineageOf(Ticket ticket) const;
    // While they run, what is started is theirs.
    void setLineage(const Lineage &lineage) { m_lineage = lineage; }

private:
    struct Entry
    {
        Ticket ticket = 0;
        LoadPart *part = nullptr;
        bool named = false;
        Load load;
        Lineage lineage;
        // Asks again for what the part shows: it keeps it while it loads.
        bool again = false;
        bool ended = false;
        Ending ending = Ending::Cancelled;
        // Unanswered, its part keeping in sight what an earlier answer gave.
        bool keptInSight = false;
        bool refusalSaid = true;
        QString words;
    };
    struct Part
    {
        LoadPart *part = nullptr;
        QPointer<QWidget> widget;
        // The loads whose answers it shows.
        QSet<QString> shows;
    };

    Part *partFor(LoadPart *part);
    Part *knownPart(const LoadPart *part);
    void overtake(const Entry &newer);
    void begin(Entry &entry);
    bool isAlive(const LoadPart *part) const;
    // Whether it leaves its part's failure view.
    bool fails(const Entry &entry) const;
    const Entry *failureOf(const LoadPart *part) const;

    LoadPart *m_screen;
    std::function<void(const QString &)> m_say;
    std::function<void()> m_alsoReloads;
    std::function<void(Ticket)> m_onOvertaken;
    // While reloadAll() sends again what failed.
    bool m_sendingAgain = false;
    Ticket m_last = 0;
    // Every current ticket, in the order started.
    QList<Entry> m_entries;
    QList<Part> m_parts;
    Lineage m_lineage;
};
