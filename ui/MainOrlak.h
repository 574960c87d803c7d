// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <span>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class TColList;
class QToolButton;
struct TCandidate;
class TImage;
struct TLoadedPhoto;
struct TMarking;
class TPhotoView;
class TUpDown;

// The main window. FormCreate runs in the constructor, FormShow on each show that the program
// (not the window system) causes. It owns no model object: it reads the scheme selected in
// cbVar from ElemList by index each time it needs it.
class TVemto : public QWidget
{
    Q_OBJECT

public:
    explicit TVemto(QWidget* parent = nullptr);
    ~TVemto() override;

    // The ring count last applied to udCount; 0 before any.
    int SavedRings = 0;

    // Reading the bands from a photo (PhotoOpen.cpp): each opens the photo view (dlgPhoto) with
    // the photo read, or with why it cannot be, and sets the likeliest marking at once.
    void OpenPhotoFile(const QString& path);
    // A file's bytes, as a browser's file picker hands them over.
    void OpenPhotoData(const QByteArray& bytes);
    void OpenPhotoImage(const QImage& image);
    // Asks for a photo file, over `over` (the window when none), without waiting for the answer.
    void ChoosePhotoFile(QWidget* over = nullptr);

    // Arranges the window for a screen of `available` size: as designed where that fits, else
    // compact, filling it (Arrangement.h, CompactLayout.cpp).
    void ArrangeFor(QSize available);
    bool Compact() const;
    // The designed window's size.
    static QSize DesignedSize();
    // What a ring's label shows with entry `entry` chosen: its caption over the colour's meaning.
    static QString RingLabelText(const TColList& ring, int entry);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The controls of one ring row, as the control table holds them.
    struct TRingCtlRow
    {
        QComboBox* cb = nullptr;
        TUpDown* ud = nullptr;
        QLabel* lb = nullptr;
    };

    // One row of the control table in Layout.cpp.
    struct ControlRow;
    static std::span<const ControlRow> Controls();
    QWidget* CreateControl(const ControlRow& row);
    // Every control but those made on demand, the tab order and the window's size.
    void CreateControls();
    // The control of that name, made from its table row the first time it is asked for.
    QWidget* OnDemandControl(const char* name);
    // The fixed controls' fields, filled once the controls are made.
    void FindFixedControls();
    // Every control made at start back at its designed place and size, in its designed font.
    void RestoreDesignedControls();
    void FormCreate();
    void FormShow();
    void FindRingControls();
    // The row whose control of kind `prefix` ("cb" or "ud") is `sender`, or -1.
    int RowOf(const QObject* sender, QLatin1StringView prefix) const;
    int Scheme() const;

    void SchemeChanged();
    void ShowRingLabel(int i);

    void ShowResult();
    void BodyChanged();
    void ApplyRingCount();
    void ShowRingCount();
    void PaintRings();
    // The theory panel's text for the current scheme, while the panel is shown.
    void ShowTheory();

    // The compact arrangement (CompactLayout.cpp).
    void ArrangeCompact();
    void ArrangeDesigned();
    void MakeCompactButtons();
    // The swipes grabbed for the compact window let go.
    void ReleaseGestures();
    // Puts each control at its compact place, moved up by the part scrolled away.
    void ApplyPlaces();
    // The ring rows shown: none under the theory, in the compact window only the scheme's own.
    void ShowCompactRows();
    // A swipe scrolling the compact window's content.
    bool CompactEvent(QEvent* event);
    // A finger held on the result; never takes the event.
    bool LongPressEvent(QObject* watched, QEvent* event);
    // Where the theory panel, the value editor and the hint lie in the arrangement shown.
    QRect TheoryRect() const;
    QRect EditorRect() const;
    QRect HintRect() const;
    int HintFontPx() const;

    // The window's commands beyond its controls: keys that work anywhere in it, some of them
    // also entries of the result box's menu (Commands.cpp).
    struct CommandRow;
    static std::span<const CommandRow> Commands();
    void CreateCommands();
    // The result box's context menu, in order.
    QList<QAction*> ResultMenuActions() const { return FResultMenu; }
    void ShowResultMenu(QPoint at);
    void CopyResult();
    // Picks the scheme `delta` places on, as a pick in the scheme list does; none past an end.
    void StepScheme(int delta);
    // The selected entry of each ring row, in row order.
    std::array<int, 6> Selections() const;
    // What the control under `pos` (window coordinates) tells in its tool tip; empty: nothing.
    QString TipAt(QPoint pos) const;

    // Value entry and the reading hint (ValueEntry.cpp).
    TMarking ShownMarking() const;
    // Opens edValue over the result with the value shown, or puts the focus back in it.
    void OpenValueEditor();
    // Finds the colours for the typed value and sets them; a text that gives none keeps the
    // editor open and says why in the hint.
    void ApplyValueEditor();
    // Hides the editor, changing nothing, and gives the focus back where it was.
    void CloseValueEditor();
    void ApplyMarking(const TMarking& marking);
    void ShowHint(const QString& hint);
    // The hint for the result text `result` of the marking shown.
    QString HintFor(const QString& result) const;

    // The photo view (PhotoOpen.cpp).
    void ShowPhoto(const TLoadedPhoto& photo);
    void PlacePhotoView();
    // The clipboard's image, when it holds one.
    void PastePhoto();
    // Sets a marking read from a photo: its scheme first, picked as in the list, then the rest.
    void ApplyCandidate(const TCandidate& candidate);

    void cbVarChange(QObject* Sender);
    void cbiChange(QObject* Sender);
    void udiClick(QObject* Sender);
    void udCountClick(QObject* Sender);
    void udImgClick(QObject* Sender);
    void cbTheoryClick(QObject* Sender);

    // The window's own controls, except the ring rows (always reached through RingCtl) and the
    // theory panel (made on demand).
    QComboBox* cbVar = nullptr;
    TUpDown* udCount = nullptr;
    TUpDown* udImg = nullptr;
    TImage* imgRes = nullptr;
    QLabel* lbCount = nullptr;
    QLabel* lbBodyC = nullptr;
    QLabel* lbResult = nullptr;
    QGroupBox* gbResult = nullptr;
    QCheckBox* cbTheory = nullptr;

    std::array<TRingCtlRow, 6> RingCtl {};
    QList<QAction*> FResultMenu;

    // Made the first time they are needed.
    QLineEdit* edValue = nullptr;
    QLabel* lbHint = nullptr;
    QPointer<QWidget> FFocusBeforeEdit;
    QPointer<TPhotoView> FPhotoView;

    // The compact arrangement: whether it is shown, each control's place in the content, the
    // part scrolled away, the content's height, the theory panel's place in the content.
    bool FCompact = false;
    std::vector<std::pair<QWidget*, QRect>> FPlaces;
    int FScrollY = 0;
    int FContentHeight = 0;
    QRect FTheoryRect;
    QPointer<QToolButton> FValueButton;
    QPointer<QToolButton> FPhotoButton;
    QTimer* FLongPress = nullptr;
    QObject* FNoTips = nullptr;
    QPoint FPressAt;
};

extern TVemto* Vemto;
