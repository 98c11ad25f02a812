// The screen as a person sees it: polls the X server's pixels of some
// regions of the screen, as fast as the server answers, and says when each
// region changed. A benchmark starts it before a child it times on a
// display, to set the child's own stamps beside what reached the screen.
//
//   bench_pixel_watch NAME:X,Y,W,H ...
//
// Prints "ready" once it holds every region's first picture, then, for each
// change of a region's pixels from one poll to the next,
//   "<name> <before> <after>"  the change happened between the answer to the
//                              region's poll before (before) and the answer
//                              to the poll that saw it (after);
// in microseconds of the wall clock. Leaves when its standard input closes,
// printing "polls <count> <median poll us>".
// It talks the X protocol itself (xcb) and links nothing of Qt. Where it may,
// it polls at a real-time priority, so a busy machine does not leave it
// waiting for a turn between polls; it rests 0.2 ms between rounds.

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sched.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct Region
{
    std::string name;
    int16_t x = 0;
    int16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    std::vector<uint8_t> pixels;
    long long seen = 0; // when the pixels held were read
};

long long nowMicros()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool parse(const char *text, Region &region)
{
    const char *colon = std::strchr(text, ':');
    int x, y, w, h;
    if (!colon || std::sscanf(colon + 1, "%d,%d,%d,%d", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0)
        return false;
    region.name.assign(text, colon);
    region.x = int16_t(x);
    region.y = int16_t(y);
    region.width = uint16_t(w);
    region.height = uint16_t(h);
    return true;
}

// The region's pixels now; false when the server refused.
bool grab(xcb_connection_t *connection, xcb_window_t root, const Region &region, std::vector<uint8_t> &out)
{
    const xcb_get_image_cookie_t cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, region.x, region.y,
                                                        region.width, region.height, ~0u);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, nullptr);
    if (!reply)
        return false;
    const uint8_t *data = xcb_get_image_data(reply);
    out.assign(data, data + xcb_get_image_data_length(reply));
    std::free(reply);
    return true;
}

bool inputClosed()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0)
        return false;
    char byte;
    return read(STDIN_FILENO, &byte, 1) <= 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::vector<Region> regions;
    for (int i = 1; i < argc; ++i) {
        Region region;
        if (!parse(argv[i], region)) {
            std::fprintf(stderr, "bench_pixel_watch: not a region: %s (NAME:X,Y,W,H)\n", argv[i]);
            return 2;
        }
        regions.push_back(region);
    }
    if (regions.empty()) {
        std::fprintf(stderr, "usage: bench_pixel_watch NAME:X,Y,W,H ...\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "bench_pixel_watch: no display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;

    for (Region &region : regions) {
        if (!grab(connection, root, region, region.pixels)) {
            std::fprintf(stderr, "bench_pixel_watch: cannot read the screen\n");
            return 1;
        }
        region.seen = nowMicros();
    }
    sched_param priority{};
    priority.sched_priority = 1;
    sched_setscheduler(0, SCHED_FIFO, &priority); // refused without the right: then it polls as it can
    std::printf("ready\n");
    std::fflush(stdout);

    std::vector<long long> pollTimes;
    std::vector<uint8_t> now;
    while (!inputClosed()) {
        const long long start = nowMicros();
        for (Region &region : regions) {
            if (!grab(connection, root, region, now))
                return 1;
            const long long after = nowMicros();
            if (now != region.pixels) {
                std::printf("%s %lld %lld\n", region.name.c_str(), region.seen, after);
                std::fflush(stdout);
                region.pixels.swap(now);
            }
            region.seen = after;
        }
        pollTimes.push_back(nowMicros() - start);
        usleep(200);
    }
    std::sort(pollTimes.begin(), pollTimes.end());
    std::printf("polls %zu %lld\n", pollTimes.size(), pollTimes.empty() ? 0LL : pollTimes[pollTimes.size() / 2]);
    xcb_disconnect(connection);
    return 0;
}
