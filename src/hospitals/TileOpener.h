#pragma once

#include "hospitals/FunctionTileTable.h"

class NewLoginViewControllerDelegate;
class ViewController;

// Carries out what the tile table decided for a tap, from the screen `from`.
class TileOpener
{
public:
    // Records the statistics event, then opens, asks for sign-in or says
    // "暂无数据". The screen created and pushed, if any. A medication notice
    // check is left to the caller (nothing happens here).
    static ViewController *perform(const FunctionTileTable::Action &action, ViewController *from,
                                   NewLoginViewControllerDelegate *loginDelegate = nullptr);
    // Creates the screen by class name with the title and properties set; nullptr when it is not built.
    static ViewController *create(const FunctionTileTable::Action &action);
    // "暂无数据" in an alert that closes itself after 2 seconds.
    static void showNoData();
    // True when className names a screen that can be created.
    static bool screenExists(const QString &className);
};
