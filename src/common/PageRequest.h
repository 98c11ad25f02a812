#pragma once

#include <QtGlobal>

// One request of a list page: the page it asks for (1-based) and its ticket
// in the screen's book of loads. Only the answer to the newest ticket of its
// list is shown; an older one is overtaken, whichever order its complete
// and success steps arrive in.
struct PageRequest
{
    int page = 1;
    quint64 ticket = 0;

    bool isFirstPage() const { return page == 1; }
};
