#pragma once

// Where the time from the first frame to the answered home goes, from the
// stamps of one launch: the app's hop lines (TimedHttpClient) and the
// sandbox's served lines (BenchSandbox::takeServed). The requests on the way
// to the answer are a chain: each was posted while the app handled the
// answer before it (the first once the first frame was out). Each request's
// time is split at its stamps:
//   app          from the answer before (or the first frame) to the post:
//                decoding it and what the app did before asking again;
//   TLS          the new connection's set-up and handshake (none on a kept one);
//   write        until Qt wrote the request;
//   to sandbox   until the sandbox had read it whole;
//   sandbox      the sandbox building its answer;
//   sandbox out  the sandbox writing the answer;
//   head back    until the answer's head reached the app;
//   body         until the whole answer had arrived;
//   to callback  until the app's handler of the answer ran;
// and the chain ends with the last handler and the paint of its result.
// Stamps taken on the app's main thread (all but the sandbox's) wait for it.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <algorithm>
#include <map>
#include <vector>

namespace HopSplit {

struct Hop
{
    QByteArray funcode;
    long long posted = 0, encrypted = 0, written = 0, head = 0, finished = 0, handling = 0, handled = 0;
    long long read = 0, built = 0, sent = 0; // the sandbox's
    int clientPort = 0;
};

struct Segment
{
    QByteArray name;
    double ms = 0;
};

struct Split
{
    std::vector<Segment> segments; // in order, summing to the time from first frame to answered
    int connections = 0;           // distinct connections the launch's requests came on
    int handshakes = 0;            // requests of the chain that opened a connection
};

inline QList<Hop> hopsOf(const QList<QByteArray> &hopLines, const QList<QByteArray> &servedLines)
{
    QList<Hop> hops;
    for (const QByteArray &line : hopLines) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() < 8)
            continue;
        Hop hop;
        hop.funcode = f[0];
        long long *stamps[] = {&hop.posted,   &hop.encrypted, &hop.written, &hop.head,
                               &hop.finished, &hop.handling,  &hop.handled};
        for (int i = 0; i < 7; ++i)
            *stamps[i] = f[i + 1].toLongLong();
        hops << hop;
    }
    // Each hop takes the first unused served line of its code read after its post.
    QSet<int> used;
    for (Hop &hop : hops) {
        for (int i = 0; i < servedLines.size(); ++i) {
            const QList<QByteArray> f = servedLines[i].split(' ');
            if (used.contains(i) || f.size() < 5 || f[0] != hop.funcode || f[2].toLongLong() < hop.posted)
                continue;
            used.insert(i);
            hop.clientPort = f[1].toInt();
            hop.read = f[2].toLongLong();
            hop.built = f[3].toLongLong();
            hop.sent = f[4].toLongLong();
            break;
        }
    }
    return hops;
}

// The split of one launch: from firstUs (the first frame) to answeredUs (the
// paint of the answer to lastFuncode). Empty when the chain is incomplete.
inline Split split(const QList<Hop> &hops, const QByteArray &lastFuncode, long long firstUs, long long answeredUs)
{
    Split result;
    QSet<int> ports;
    for (const Hop &hop : hops)
        if (hop.clientPort)
            ports.insert(hop.clientPort);
    result.connections = int(ports.size());

    // Back from the last answer: each request's parent is the one whose handler posted it.
    std::vector<const Hop *> chain;
    const Hop *at = nullptr;
    for (const Hop &hop : hops)
        if (hop.funcode == lastFuncode && hop.handled) {
            at = &hop;
            break;
        }
    while (at) {
        chain.insert(chain.begin(), at);
        const Hop *parent = nullptr;
        for (const Hop &hop : hops)
            if (&hop != at && hop.handling && hop.handling <= at->posted && at->posted <= hop.handled)
                parent = &hop;
        at = parent;
    }
    if (chain.empty())
        return result;

    const auto add = [&result](const QByteArray &name, long long from, long long to) {
        result.segments.push_back({name, (to - from) / 1000.0});
    };
    long long before = firstUs;
    for (const Hop *hop : chain) {
        const QByteArray f = hop->funcode + ' ';
        add(f + "app", before, hop->posted);
        long long at = hop->posted;
        if (hop->encrypted) {
            ++result.handshakes;
            add(f + "TLS", at, hop->encrypted);
            at = hop->encrypted;
        } else {
            add(f + "TLS", at, at);
        }
        if (!hop->read || !hop->finished || !hop->handling)
            return Split{{}, result.connections, result.handshakes};
        // The write's stamp reaches the main thread late when it is busy: never past the sandbox's read.
        const long long written = std::clamp(hop->written ? hop->written : at, at, hop->read);
        add(f + "write", at, written);
        add(f + "to sandbox", written, hop->read);
        add(f + "sandbox", hop->read, hop->built);
        add(f + "sandbox out", hop->built, hop->sent);
        const long long head = std::clamp(hop->head ? hop->head : hop->finished, hop->sent, hop->finished);
        add(f + "head back", hop->sent, head);
        add(f + "body", head, hop->finished);
        add(f + "to callback", hop->finished, hop->handling);
        before = hop->handling;
    }
    add(lastFuncode + " handler", before, chain.back()->handled);
    add("paint", chain.back()->handled, answeredUs);
    return result;
}

// Medians of each segment over launches, in the order of the first launch
// that had the most segments.
inline std::vector<Segment> medians(const std::vector<Split> &splits)
{
    const Split *longest = nullptr;
    for (const Split &s : splits)
        if (!longest || s.segments.size() > longest->segments.size())
            longest = &s;
    std::vector<Segment> out;
    if (!longest)
        return out;
    for (const Segment &segment : longest->segments) {
        std::vector<double> values;
        for (const Split &s : splits)
            for (const Segment &other : s.segments)
                if (other.name == segment.name) {
                    values.push_back(other.ms);
                    break;
                }
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        out.push_back({segment.name, n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0});
    }
    return out;
}

} // namespace HopSplit
