#pragma once

// Qt's own texts (file dialog, standard buttons, context menus) in Chinese,
// from the translations installed with Qt.
class QtTranslations
{
public:
    // False when the catalogue is not installed: those texts stay English.
    static bool install();
};
