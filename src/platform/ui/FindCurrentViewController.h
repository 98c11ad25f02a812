#pragma once

class ViewController;

// The screen the user is looking at.
namespace FindCurrentViewController {
// findBestViewController() of the key window's root, nullptr without one.
ViewController *currentViewController();
// What vc presents, else a navigation stack's top screen, else a tab bar's
// selected screen, followed down; vc itself when none of these applies.
ViewController *findBestViewController(ViewController *vc);
}
