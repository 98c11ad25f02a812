#pragma once

// One request of a list page: the page it asks for (1-based) and its ticket.
// Only the answer to the newest ticket of its list is shown; an older one
// is stale, whichever order its complete and success steps arrive in.
struct PageRequest
{
    int page = 1;
    int ticket = 0;

    bool isFirstPage() const { return page == 1; }
};
