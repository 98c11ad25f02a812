#pragma once

// The app's entry: what main() runs, kept here so a benchmark can start the
// app exactly as the program does.
class AppMain
{
public:
    // Makes the application, launches it and runs it until it quits.
    static int run(int argc, char **argv);
    // Every subsystem's model tables and screens the registry opens by name.
    static void registerAll();
};
