#pragma once

#include <QString>

class CodeEngine;

// Opens the bar code library the first time a code is read or drawn.
class CodeEngineLoader
{
public:
    // nullptr, with the reason, when the library cannot be opened here.
    static const CodeEngine *engine(QString *error = nullptr);
    static bool isLoaded();
};
