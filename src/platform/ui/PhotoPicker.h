#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

// Asks the user for a picture, the stand-in for the phone's image picker.
// The photo library is a file dialog over the user's pictures; a camera
// source exists only where an app part has installed a capture for it.
// Picking returns at once and reports through the callbacks, which run only
// while their context lives. "Editing" is the picker's square crop.
class PhotoPicker
{
public:
    enum class Source { PhotoLibrary, Camera };
    using Picked = std::function<void(const QImage &edited)>;
    using Cancelled = std::function<void()>;
    // Presents a source to the user; calls one of the two callbacks once.
    using Presenter = std::function<void(QWidget *over, Picked picked, Cancelled cancelled)>;

    static bool isSourceTypeAvailable(Source source);
    static void pick(QWidget *over, Source source, QObject *context, Picked picked, Cancelled cancelled);
    // The square from the middle of a picture, as the picker's editing crops it.
    static QImage squareCrop(const QImage &image);

    // Installs (or with an empty presenter removes) what presents a source;
    // tests stand in for the user the same way.
    static void setPresenter(Source source, Presenter presenter);
};
