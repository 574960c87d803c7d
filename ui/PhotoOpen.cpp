// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the bands from a photo, from the main window: a file chosen (Ctrl+O, the result box's
// menu), dropped on the window, or an image pasted (Ctrl+V) opens the photo view, which hands
// the marking chosen back through the same path a user's picks take.
#include "PhotoOpen.h"

#ifdef Q_OS_WASM
#include "BrowserPhoto.h"
#endif
#include "MainOrlak.h"
#include "PhotoView.h"
#include "UpDown.h"
#include "ValueFinder.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <array>

namespace {

constexpr std::array kPhotoSuffixes {"jpg", "jpeg", "png", "webp", "bmp"};
// The image formats a drop or the clipboard may carry as a file's bytes.
constexpr std::array kPhotoMimeTypes {"image/jpeg", "image/png", "image/webp", "image/bmp"};

// The first local photo file among the URLs `mime` carries; empty when none.
QString PhotoFile(const QMimeData& mime)
{
    if (!mime.hasUrls())
        return {};
    for (const QUrl& url : mime.urls()) {
        if (url.isLocalFile() && IsPhotoFileName(url.fileName()))
            return url.toLocalFile();
    }
    return {};
}

#ifndef Q_OS_WASM
// The folder the file dialog opens in: the last one a photo was chosen from.
QString& PhotoFolder()
{
    static QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return folder;
}
#endif

} // namespace

bool IsPhotoFileName(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix();
    return std::any_of(kPhotoSuffixes.begin(), kPhotoSuffixes.end(), [&](const char* known) {
        return suffix.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
    });
}

QString PhotoFileFilter()
{
    QStringList patterns;
    for (const char* suffix : kPhotoSuffixes)
        patterns << QStringLiteral("*.") + QLatin1String(suffix);
    return TVemto::tr("Фото (%1)").arg(patterns.join(u' ')) + QStringLiteral(";;")
        + TVemto::tr("Все файлы (*)");
}

bool HasPhoto(const QMimeData& mime)
{
    if (!PhotoFile(mime).isEmpty() || mime.hasImage())
        return true;
    return std::any_of(kPhotoMimeTypes.begin(), kPhotoMimeTypes.end(),
        [&](const char* type) { return mime.hasFormat(QLatin1String(type)); });
}

std::optional<TLoadedPhoto> LoadMimePhoto(const QMimeData& mime)
{
    const QString file = PhotoFile(mime);
    if (!file.isEmpty())
        return LoadPhoto(file);
    for (const char* type : kPhotoMimeTypes) {
        const QByteArray data = mime.data(QLatin1String(type));
        if (!data.isEmpty())
            return LoadPhotoData(data);
    }
    if (mime.hasImage())
        return LoadPhotoImage(qvariant_cast<QImage>(mime.imageData()));
    return std::nullopt;
}

void TVemto::ChoosePhotoFile(QWidget* over)
{
#ifdef Q_OS_WASM
    // A page has no files to browse: the browser's own picker hands the bytes to OpenPhotoData.
    Q_UNUSED(over);
    PickBrowserPhoto();
#else
    // Opened without waiting for it, which a browser page cannot do.
    auto* dialog = new QFileDialog(
        over ? over : this, tr("Фото резистора"), PhotoFolder(), PhotoFileFilter());
    dialog->setObjectName(QStringLiteral("dlgPhotoFile"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        PhotoFolder() = QFileInfo(path).absolutePath();
        OpenPhotoFile(path);
    });
    dialog->open();
#endif
}

void TVemto::OpenPhotoFile(const QString& path)
{
    ShowPhoto(LoadPhoto(path));
}

void TVemto::OpenPhotoData(const QByteArray& bytes)
{
    ShowPhoto(LoadPhotoData(bytes));
}

void TVemto::OpenPhotoImage(const QImage& image)
{
    ShowPhoto(LoadPhotoImage(image));
}

void TVemto::PastePhoto()
{
    // Ctrl+V reaches the window only when the focus is in no field that takes text: an editable
    // field claims the key for itself. Text on the clipboard is not a photo.
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime)
        return;
    if (const std::optional<TLoadedPhoto> photo = LoadMimePhoto(*mime))
        ShowPhoto(*photo);
}

void AcceptPhotoDrag(QDragEnterEvent* event)
{
    if (event->mimeData() && HasPhoto(*event->mimeData()))
        event->acceptProposedAction();
}

std::optional<TLoadedPhoto> TakeDroppedPhoto(QDropEvent* event)
{
    if (!event->mimeData())
        return std::nullopt;
    std::optional<TLoadedPhoto> photo = LoadMimePhoto(*event->mimeData());
    if (photo)
        event->acceptProposedAction();
    return photo;
}

void TVemto::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptPhotoDrag(event);
}

void TVemto::dropEvent(QDropEvent* event)
{
    if (const std::optional<TLoadedPhoto> photo = TakeDroppedPhoto(event))
        ShowPhoto(*photo);
}

void TVemto::ShowPhoto(const TLoadedPhoto& photo)
{
    if (!FPhotoView) {
        FPhotoView = new TPhotoView(this, [this] {
            // The package shown belongs to the scheme shown; another scheme starts from its own
            // first package.
            const int shown = Scheme();
            return TPhotoTarget {shown, PhotoScheme(shown) == shown ? udImg->Position() : 0};
        });
        FPhotoView->setAttribute(Qt::WA_DeleteOnClose);
        if (FCompact)
            FPhotoView->MakeTouchSized();
        connect(FPhotoView, &TPhotoView::CandidateChosen, this, &TVemto::ApplyCandidate);
        connect(
            FPhotoView, &TPhotoView::OpenOtherAsked, this, [this] { ChoosePhotoFile(FPhotoView); });
        // The keyboard goes back to the window when the view closes, where the user was; not
        // every window system gives it back (a browser page's does not).
        connect(
            FPhotoView, &QObject::destroyed, this, &QWidget::activateWindow, Qt::QueuedConnection);
        PlacePhotoView();
    }
    FPhotoView->show();
    FPhotoView->raise();
    FPhotoView->activateWindow();
    FPhotoView->ShowPhoto(photo);
#ifdef Q_OS_WASM
    // A page's windows are not given the keyboard as they are shown, and activateWindow() takes
    // the view, whose window is the active one, for active already. Asked once the marking read
    // is set: setting it in the window takes the keyboard back there.
    FPhotoView->windowHandle()->requestActivate();
#endif
}

void TVemto::PlacePhotoView()
{
#ifdef Q_OS_WASM
    PlaceBrowserPhotoView(*FPhotoView);
#else
    // Beside the window rather than over it, so that the result it sets stays in sight: below
    // it where the screen has room, else on its right; else where the window system puts it.
    const QRect room = screen()->availableGeometry();
    const QRect window = frameGeometry();
    // The view's frame is taken for the window's, which the window system draws alike.
    const QSize frame = window.size() - size();
    const QSize view = QSize(std::max(window.width(), 660), 600).boundedTo(room.size() - frame);
    FPhotoView->resize(view);
    if (window.bottom() + frame.height() + view.height() < room.bottom())
        FPhotoView->move(window.left(), window.bottom() + 1);
    else if (window.right() + view.width() < room.right())
        FPhotoView->move(window.right() + 1, window.top());
#endif
}

void TVemto::ApplyCandidate(const TCandidate& candidate)
{
    // A value typed for the marking shown means nothing once the photo's is set.
    CloseValueEditor();
    // The window keeps its own focus while the photo view has the keyboard: loading a scheme
    // greys the rows, which moves it.
    const QPointer<QWidget> had = focusWidget();
    if (candidate.Scheme != Scheme() && candidate.Scheme >= 0
        && candidate.Scheme < cbVar->count()) {
        cbVar->setCurrentIndex(candidate.Scheme);
        emit cbVar->activated(candidate.Scheme);
    }
    ApplyMarking(candidate.Marking);
    if (had && had->isEnabled() && had->isVisible())
        had->setFocus(Qt::OtherFocusReason);
}
