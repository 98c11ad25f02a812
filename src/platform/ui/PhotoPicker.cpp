/*
 * Routes picture requests to a presenter registered for each source, falling back to a file dialog
 * for the photo library, and hands on each picked image as its centred square. The presenters live
 * in a function-local static table keyed by the source's integer value, so a presenter installed
 * for the library replaces the dialog. pick wraps the caller's callbacks so they run only while
 * the given context object lives, or always when no context was given.
 */
#include "platform/ui/PhotoPicker.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHash>
#include <QImageReader>
#include <QPushButton>
#include <QStandardPaths>

namespace {

QHash<int, PhotoPicker::Presenter> &photoPresenters()
{
    static QHash<int, PhotoPicker::Presenter> presenters;
    return presenters;
}

// The desktop form of the photo library: a file dialog over pictures.
void photoLibraryDialog(QWidget *over, PhotoPicker::Picked picked, PhotoPicker::Cancelled cancelled)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    // The dialog is parented to over's top-level window, or to nothing when over is null.
    QWidget *window = over ? over->window() : nullptr;
    auto *dialog = new QFileDialog(window, QStringLiteral("从相册中选取"), folder,
                                   QStringLiteral("图片 (*.jpg *.jpeg *.png *.bmp *.gif *.webp)"));
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("位置"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("文件名"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("类型"));
    dialog->setLabelText(QFileDialog::Accept, QStringLiteral("选取"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
        if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setText(QStringLiteral("取消"));
    // The phone-sized window holds the whole dialog.
    if (window)
        dialog->resize(window->size());
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Deleted on close, which also drops the connections that use the dialog as their context.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [picked, cancelled](const QString &path) {
        QImageReader reader(path);
        // Applies the orientation stored in the file, such as an EXIF rotation, before the image
        // is handed on.
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        // A file that fails to decode is reported as a cancellation, so a callback still runs.
        if (image.isNull())
            cancelled();
        else
            picked(image);
    });
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [cancelled] { cancelled(); });
    // open() returns at once; the result arrives through the signals connected above.
    dialog->open();
}

} // namespace

void PhotoPicker::setPresenter(Source source, Presenter presenter)
{
    // An empty function removes the entry rather than being stored.
    if (presenter)
        photoPresenters().insert(int(source), std::move(presenter));
    else
        photoPresenters().remove(int(source));
}

bool PhotoPicker::isSourceTypeAvailable(Source source)
{
    // The library is always available through the dialog; a camera only once a presenter is
    // installed.
    return source == Source::PhotoLibrary || photoPresenters().contains(int(source));
}

QImage PhotoPicker::squareCrop(const QImage &image)
{
    const int side = qMin(image.width(), image.height());
    // An empty image is returned unchanged.
    if (side <= 0)
        return image;
    // A 400×300 picture gives the 300-pixel square starting at x 50, y 0.
    return image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

void PhotoPicker::pick(QWidget *over, Source source, QObject *context, Picked picked, Cancelled cancelled)
{
    // The QPointer becomes null when context dies; the raw pointer tells a destroyed context
    // (guard null, pointer set) apart from none given.
    const QPointer<QObject> alive(context);
    Picked onPicked = [alive, context, picked = std::move(picked)](const QImage &image) {
        if ((alive || !context) && picked)
            picked(squareCrop(image));
    };
    Cancelled onCancelled = [alive, context, cancelled = std::move(cancelled)] {
        if ((alive || !context) && cancelled)
            cancelled();
    };
    // value() yields an empty function for an unregistered source, so a camera without a presenter
    // calls neither callback.
    const Presenter presenter = photoPresenters().value(int(source));
    if (presenter)
        presenter(over, std::move(onPicked), std::move(onCancelled));
    else if (source == Source::PhotoLibrary)
        photoLibraryDialog(over, std::move(onPicked), std::move(onCancelled));
}
