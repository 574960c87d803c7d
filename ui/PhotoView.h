// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LoadPhoto.h"
#include "ReadPhoto.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class TPhotoCanvas;

// What a reading is made for: the scheme and the package the main window shows.
struct TPhotoTarget
{
    int Scheme = 0;
    int Body = 0;
};

// The photo view: the photo with the body and its bands marked, and the markings they may be,
// likeliest first. The marking chosen in the list is handed on to the main window, the likeliest
// at once; a line dragged over the photo reads it again along that line. Not modal: the main
// window stays usable beside it.
class TPhotoView : public QDialog
{
    Q_OBJECT

public:
    // `target` is asked each time a reading starts.
    TPhotoView(QWidget* parent, std::function<TPhotoTarget()> target);
    ~TPhotoView() override;

    // Shows the photo and reads it, looking for the component anywhere; a photo that could not
    // be loaded shows why.
    void ShowPhoto(const TLoadedPhoto& photo);
    // Reads the photo shown again along `line` (photo pixels, lead to lead).
    void ReadAlong(const QLineF& line);
    const TPhotoResult& Result() const { return FResult; }
    // Sized for a finger, as the compact main window is: large text, buttons and list rows a
    // finger's height, the list scrolled with a swipe.
    void MakeTouchSized();

signals:
    void CandidateChosen(const TCandidate& candidate);
    // "Open another photo" was pressed.
    void OpenOtherAsked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Read(const std::optional<QLineF>& line);
    void ShowResult();
    // The list's least and greatest heights for its rows as they are drawn (a row shown when it
    // has none).
    void FitList();
    void ShowCandidate(int row);
    void ShowStatus(const QString& found, const QString& hint);

    std::function<TPhotoTarget()> FTarget;
    TPhotoResult FResult;
    TPhotoCanvas* FCanvas = nullptr;
    QLabel* FStatus = nullptr;
    QLabel* FHint = nullptr;
    QListWidget* FList = nullptr;
    QPushButton* FOpen = nullptr;
    QPushButton* FClose = nullptr;
    // The list's rows this high; 0: as the font makes them.
    int FRowHeight = 0;
};
