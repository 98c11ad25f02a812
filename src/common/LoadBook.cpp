#include "common/LoadBook.h"

#include "platform/ui/LoadPart.h"

#include <algorithm>
#include <utility>

namespace {

bool showsFailure(const LoadPart *part)
{
    return part->drawsAsFailure(part->loadState());
}

QString noAnswerText()
{
    return QStringLiteral("无法连接到服务器");
}

// A refusal that came without words.
QString refusedText()
{
    return QStringLiteral("加载失败，请稍后重试");
}

} // namespace

LoadBook::LoadBook(LoadPart *screen, std::function<void(const QString &)> say) : m_screen(screen), m_say(std::move(say))
{ }

LoadBook::Part *LoadBook::knownPart(const LoadPart *part)
{
    for (Part &each : m_parts)
        if (each.part == part && each.widget)
            return &each;
    return nullptr;
}

LoadBook::Part *LoadBook::partFor(LoadPart *part)
{
    // A part that went (a table rebuilt) takes its loads with it.
    const auto gone = [this](const LoadPart *p) { return p && p != m_screen && !knownPart(p); };
    m_parts.removeIf([](const Part &each) { return !each.widget; });
    m_entries.removeIf([&gone](const Entry &entry) { return gone(entry.part); });
    if (Part *known = knownPart(part))
        return known;
    m_parts.append(Part{part, part->partWidget(), {}});
    part->setReload([this] { reloadAll(); });
    return &m_parts.last();
}

void LoadBook::overtake(const Entry &newer)
{
    QList<Ticket> onTheirWay;
    m_entries.removeIf([this, &newer, &onTheirWay](const Entry &older) {
        if (older.part != newer.part || older.ticket == newer.ticket || newer.lineage.tickets.contains(older.ticket))
            return false;
        // The screen is filled by several loads at once, and kept calls fill
        // nothing: only the same one asked again overtakes.
        const bool overtaken = newer.part == m_screen || !newer.part
                                   ? newer.named && older.named && older.load.key == newer.load.key
                                   : true;
        if (overtaken && !older.ended)
            onTheirWay << older.ticket;
        return overtaken;
    });
    if (m_onOvertaken)
        for (const Ticket ticket : onTheirWay)
            m_onOvertaken(ticket);
}

LoadBook::Ticket LoadBook::started(LoadPart *part, const Load &load)
{
    partFor(part);
    Entry entry;
    entry.ticket = ++m_last;
    entry.part = part;
    entry.named = true;
    entry.load = load;
    entry.lineage = m_lineage;
    overtake(entry);
    m_entries.append(entry);
    begin(m_entries.last());
    return entry.ticket;
}

LoadBook::Ticket LoadBook::kept(const Load &load)
{
    Entry entry;
    entry.ticket = ++m_last;
    entry.named = true;
    entry.load = load;
    entry.lineage = m_lineage;
    overtake(entry);
    m_entries.append(entry);
    return entry.ticket;
}

LoadBook::Ticket LoadBook::opened(LoadPart *part)
{
    partFor(part);
    Entry entry;
    entry.ticket = ++m_last;
    entry.part = part;
    entry.lineage = m_lineage;
    overtake(entry);
    m_entries.append(entry);
    return entry.ticket;
}

void LoadBook::named(Ticket ticket, const Load &load)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [ticket](const Entry &entry) { return entry.ticket == ticket; });
    if (found == m_entries.end())
        return;
    found->load = load;
    found->named = true;
    const Entry named = *found;
    overtake(named);
    for (Entry &entry : m_entries)
        if (entry.ticket == ticket)
            begin(entry);
}

void LoadBook::begin(Entry &entry)
{
    LoadPart *part = entry.part;
    Part *known = partFor(part);
    entry.again = !entry.load.userStarted && (entry.load.continues || known->shows.contains(entry.load.key));
    const bool again = entry.again;
    // Nothing of another answer stands under this load, and what the part
    // showed before no longer counts as shown.
    if (!again && part != m_screen) {
        known->shows.clear();
        part->clearContent();
    }
    // Another load's failure stays in sight until that load is asked again.
    if (failureOf(part))
        return;
    if (!again || showsFailure(part))
        part->setLoadState({LoadState::Phase::Loading, {}});
    // What the part held under a failure stays held while that failure goes
    // again, with what its callbacks start; a load of anything else (another
    // segment) lets it go.
    const bool chained = std::any_of(m_entries.cbegin(), m_entries.cend(), [&entry, part](const Entry &each) {
        return each.part == part && entry.lineage.tickets.contains(each.ticket);
    });
    if (!m_sendingAgain && !chained)
        part->releaseContent();
}

bool LoadBook::isCurrent(Ticket ticket) const
{
    return ticket == 0 || std::any_of(m_entries.cbegin(), m_entries.cend(), [ticket](const Entry &entry) {
               return entry.ticket == ticket;
           });
}

bool LoadBook::isAlive(const LoadPart *part) const
{
    return part == m_screen || std::any_of(m_parts.cbegin(), m_parts.cend(), [part](const Part &each) {
               return each.part == part && each.widget;
           });
}

bool LoadBook::fails(const Entry &entry) const
{
    // A part gone takes its loads with it.
    if (!entry.ended || !isAlive(entry.part))
        return false;
    // Kept in sight without an answer or refused, it was said: nothing to send again.
    if (entry.keptInSight)
        return false;
    if (entry.ending == Ending::Unanswered)
        return true;
    return entry.ending == Ending::Refused
           && entry.part->drawsAsFailure({LoadState::Phase::Refused, entry.words, entry.refusalSaid});
}

const LoadBook::Entry *LoadBook::failureOf(const LoadPart *part) const
{
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        if (it->part == part && fails(*it))
            return &*it;
    return nullptr;
}

bool LoadBook::ended(Ticket ticket, Ending ending, const QString &words, bool refusalSaid)
{
    if (ticket == 0)
        return true;
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [ticket](const Entry &entry) { return entry.ticket == ticket; });
    if (found == m_entries.end())
        return false;
    LoadPart *part = found->part;
    // A kept call leaves nothing to draw or to send again.
    if (!part) {
        m_entries.erase(found);
        return true;
    }
    Part *known = knownPart(part);
    if (!known && part != m_screen)
        return true;
    if (!known)
        known = partFor(part);
    found->ended = true;
    found->ending = ending;
    found->keptInSight = false;
    found->words = words;
    found->refusalSaid = refusalSaid;
    const Load load = found->load;
    const LoadState refused{LoadState::Phase::Refused, words, refusalSaid};
    switch (ending) {
    case Ending::Cancelled:
        return true;
    case Ending::Answered:
    case Ending::Refused: {
        const LoadState state = ending == Ending::Answered ? LoadState{LoadState::Phase::Answered, {}} : refused;
        // A refusal the part says as a failure shows nothing of the load's;
        // a part but the screen may have content in sight (below).
        if (!part->drawsAsFailure(state))
            known->shows.insert(load.key);
        else if (part != m_screen)
            break;
        const Entry *failure = failureOf(part);
        if (failure && failure->ticket != ticket)
            return true;
        part->setLoadState(state);
        return true;
    }
    case Ending::Unanswered:
        break;
    }
    if (ending == Ending::Refused) {
        // Over what is in sight (rows an answer gave, stored tiles) a
        // refusal leaves it there, and is said where nobody said it: a
        // refusal is news, stored content or not.
        const QString said = words.isEmpty() ? refusedText() : words;
        const bool again = !load.userStarted && (load.continues || known->shows.contains(load.key));
        if (again && part->contentInSight()) {
            found->keptInSight = true;
        } else {
            part->setLoadState(refused);
            if (!part->contentInSight())
                return true;
        }
        if (!refusalSaid)
            m_say(said);
        return true;
    }
    // Stored content stands without any answer: no news.
    const bool news = !part->showsStoredContent();
    const QString said = words.isEmpty() ? noAnswerText() : words;
    // What an earlier answer of this load gave stays in sight, and the screen says the rest.
    const bool again = !load.userStarted && (load.continues || known->shows.contains(load.key));
    if (again && (part == m_screen || part->contentInSight())) {
        found->keptInSight = true;
        if (news)
            m_say(said);
        return true;
    }
    part->setLoadState({LoadState::Phase::Unanswered, words});
    // Rows the screen put back are in sight: the failure view is not, so the toast says it.
    if (part != m_screen && part->contentInSight() && !load.userStarted && news)
        m_say(said);
    return true;
}

void LoadBook::reloadAll()
{
    QList<Entry> failed;
    for (const Entry &entry : std::as_const(m_entries))
        if (fails(entry))
            failed << entry;
    QSet<QString> keys;
    for (const Entry &entry : std::as_const(failed))
        keys.insert(entry.load.key);
    // A load started from another's callbacks goes again with it.
    QList<Ticket> withTheirRoot;
    for (const Entry &entry : std::as_const(failed))
        if (std::any_of(entry.lineage.keys.cbegin(), entry.lineage.keys.cend(),
                        [&keys](const QString &key) { return keys.contains(key); }))
            withTheirRoot << entry.ticket;
    m_entries.removeIf([&withTheirRoot](const Entry &entry) { return withTheirRoot.contains(entry.ticket); });
    for (const Entry &entry : std::as_const(failed)) {
        if (withTheirRoot.contains(entry.ticket) || !isCurrent(entry.ticket) || !entry.load.again)
            continue;
        // Run from a copy: sending again overtakes the entry.
        const std::function<void()> again = entry.load.again;
        const bool sending = std::exchange(m_sendingAgain, true);
        again();
        m_sendingAgain = sending;
    }
    // A part whose loads go again with another's says nothing until they end.
    for (const Part &each : QList<Part>(m_parts))
        if (each.widget && showsFailure(each.part) && !failureOf(each.part))
            each.part->setLoadState({LoadState::Phase::Loading, {}});
    if (m_screen && showsFailure(m_screen) && !failureOf(m_screen))
        m_screen->setLoadState({LoadState::Phase::Loading, {}});
    if (const std::function<void()> also = m_alsoReloads)
        also();
}

int LoadBook::failedCount() const
{
    return int(
        std::count_if(m_entries.cbegin(), m_entries.cend(), [this](const Entry &entry) { return fails(entry); }));
}

QStringList LoadBook::failedKeys() const
{
    QStringList keys;
    for (const Entry &entry : m_entries)
        if (fails(entry))
            keys << entry.load.key;
    return keys;
}

void LoadBook::forgetPerson()
{
    m_entries.clear();
    m_lineage = {};
    for (Part &each : QList<Part>(m_parts)) {
        if (!each.widget)
            continue;
        forget(each.part);
    }
    // The screen's own failure view goes even before its first load.
    if (m_screen && m_screen->loadState().phase != LoadState::Phase::Unasked)
        m_screen->setLoadState({});
}

void LoadBook::forget(LoadPart *part)
{
    m_entries.removeIf([part](const Entry &entry) { return entry.part == part; });
    if (Part *known = knownPart(part))
        known->shows.clear();
    if (part != m_screen)
        part->clearContent();
    part->setLoadState({});
}

void LoadBook::shown(LoadPart *part, const QString &key)
{
    if (!part)
        return;
    // Its rows are in already: the load starts as one asked again, which keeps them.
    partFor(part)->shows = {key};
    Load load;
    load.key = key;
    ended(started(part, load), Ending::Answered);
}

LoadBook::Lineage LoadBook::lineageOf(Ticket ticket) const
{
    for (const Entry &entry : m_entries)
        if (entry.ticket == ticket) {
            Lineage lineage = entry.lineage;
            lineage.tickets << ticket;
            lineage.keys << entry.load.key;
            return lineage;
        }
    return m_lineage;
}
