#pragma once

#include "hospitals/models/FunctionTileTable.h"

class NewLoginViewControllerDelegate;
class ViewController;

// Carries out what the tile table decided for a tap, from the screen `from`.
class TileOpener
{
public:
    // Records the statistics event, then opens, asks for sign-in or says
    // "暂无数据". The screen created and pushed, if any. A medication notice
    // check asks the service first and pushes later (nullptr here).
    static ViewController *perform(const FunctionTileTable::Action &action, ViewController *from,
                                   NewLoginViewControllerDelegate *loginDelegate = nullptr);
    // Creates the screen by class name with the title and properties set; nullptr when it is not built.
    static ViewController *create(const FunctionTileTable::Action &action);
    // "暂无数据" in an alert that closes itself after 2 seconds.
    static void showNoData();
    // Asks for the medication notice of the action's hospital and person
    // (10040401, kind "2") through from's calls; when the hospital asks for
    // consent the notice opens, otherwise the screen of the action.
    static void checkMedicationNotice(const FunctionTileTable::Action &action, ViewController *from);
    // True when className names a screen that can be created.
    static bool screenExists(const QString &className);
    // Who taps and where, read now: the person, the chosen hospital and its parameters.
    static FunctionTileTable::Tap currentTap();
};
