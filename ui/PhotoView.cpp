// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoView.h"

#include "Arrangement.h"

#include "PhotoCanvas.h"
#include "PhotoOpen.h"
#include "RingCol.h"
#include "Swatch.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace {

// Candidates the list offers: more are rarely right and crowd the list.
constexpr int kCandidates = 6;
// Between the swatches of a candidate's colours.
constexpr int kSwatchGap = 2;

QString Percent(double fraction)
{
    return TPhotoView::tr("%1%", "how sure the reading is, in percent")
        .arg(qRound(std::clamp(fraction, 0.0, 1.0) * 100));
}

// The swatches of `colours` side by side, at the list's pixel density, left-aligned in room for
// `columns` of them, so that the texts after them line up.
QIcon ColourStrip(const std::vector<quint8>& colours, int columns, qreal density)
{
    const QSize size((kSwatchSize.width() + kSwatchGap) * columns, kSwatchSize.height());
    QPixmap strip(size * density);
    strip.setDevicePixelRatio(density);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    int x = 0;
    for (const quint8 colour : colours) {
        RingSwatch(TRingCol(colour, TValue())).paint(&painter, QRect(QPoint(x, 0), kSwatchSize));
        x += kSwatchSize.width() + kSwatchGap;
    }
    painter.end();
    // A selected row shows the same colours: Qt would tint them with the selection's.
    QIcon icon(strip);
    icon.addPixmap(strip, QIcon::Selected);
    return icon;
}

QString ColourNames(const std::vector<quint8>& colours)
{
    QStringList names;
    for (const quint8 colour : colours)
        names << PaletteName(colour);
    return names.join(QStringLiteral(", "));
}

// The likeliest colour of a band by its odds alone.
quint8 LikeliestColour(const TBandSeen& band)
{
    quint8 best = kBandColours.front();
    for (const quint8 colour : kBandColours) {
        if (band.Odds[colour] > band.Odds[best])
            best = colour;
    }
    return best;
}

} // namespace

TPhotoView::TPhotoView(QWidget* parent, std::function<TPhotoTarget()> target)
    : QDialog(parent)
    , FTarget(std::move(target))
{
    setObjectName(QStringLiteral("dlgPhoto"));
    setWindowTitle(tr("Чтение с фото"));
    setAccessibleName(windowTitle());
    setAccessibleDescription(tr("Фото резистора с найденными полосами и варианты их прочтения"));
    setAcceptDrops(true);
    setSizeGripEnabled(true);

    FCanvas = new TPhotoCanvas(this);
    FCanvas->setObjectName(QStringLiteral("imgPhoto"));
    FCanvas->setAccessibleName(tr("Фото"));
    // The photo is for the mouse; what it shows is told in its description and in the line
    // under it, both reached without it.
    FCanvas->setFocusPolicy(Qt::NoFocus);
    connect(FCanvas, &TPhotoCanvas::LineDrawn, this, &TPhotoView::ReadAlong);

    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("lbPhotoStatus"));
    FStatus->setWordWrap(true);
    FStatus->setTextFormat(Qt::PlainText);
    FStatus->setAccessibleDescription(tr("Что найдено на фото"));
    FHint = new QLabel(this);
    FHint->setObjectName(QStringLiteral("lbPhotoHint"));
    FHint->setWordWrap(true);
    FHint->setTextFormat(Qt::PlainText);
    QPalette grey = FHint->palette();
    grey.setColor(QPalette::WindowText, grey.color(QPalette::PlaceholderText));
    FHint->setPalette(grey);
    FHint->setAccessibleDescription(tr("Как указать корпус самому"));

    FList = new QListWidget(this);
    FList->setObjectName(QStringLiteral("lstCandidates"));
    FList->setAccessibleName(tr("Варианты прочтения"));
    FList->setAccessibleDescription(
        tr("Самый вероятный первым; выбранный вариант показывается в главном окне"));
    FList->setUniformItemSizes(true);
    connect(FList, &QListWidget::currentRowChanged, this, &TPhotoView::ShowCandidate);
    // Enter or a click on the row already chosen sets it again: the user may have changed a
    // ring in the main window since.
    connect(FList, &QListWidget::itemActivated, this,
        [this](QListWidgetItem* item) { ShowCandidate(FList->row(item)); });
    connect(FList, &QListWidget::itemClicked, this,
        [this](QListWidgetItem* item) { ShowCandidate(FList->row(item)); });

    FOpen = new QPushButton(tr("Открыть другое фото…"), this);
    FOpen->setObjectName(QStringLiteral("btnPhotoOpen"));
    FOpen->setAccessibleDescription(tr("Выбрать другое фото резистора"));
    connect(FOpen, &QPushButton::clicked, this, &TPhotoView::OpenOtherAsked);
    FClose = new QPushButton(tr("Закрыть"), this);
    FClose->setObjectName(QStringLiteral("btnPhotoClose"));
    FClose->setAccessibleDescription(tr("Закрыть окно фото"));
    connect(FClose, &QPushButton::clicked, this, &QDialog::close);
    // Enter in the list chooses a candidate; it must not press a button and close the view.
    for (QPushButton* button : {FOpen, FClose}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FOpen);
    buttons->addStretch();
    buttons->addWidget(FClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FCanvas, 1);
    layout->addWidget(FStatus);
    layout->addWidget(FHint);
    layout->addWidget(FList);
    layout->addLayout(buttons);
    FList->addItem(QStringLiteral("0"));
    FitList();
    FList->clear();
    setTabOrder(FList, FOpen);
    setTabOrder(FOpen, FClose);
    FList->setFocus();
}

TPhotoView::~TPhotoView()
{
    // The swipe's gesture recognizer goes only with its grab.
    if (FRowHeight > 0)
        SwipeScrolls(FList->viewport(), false);
}

void TPhotoView::MakeTouchSized()
{
    constexpr int kTarget = 48;
    QFont large = font();
    large.setPixelSize(16);
    setFont(large);
    for (QPushButton* button : {FOpen, FClose})
        button->setMinimumSize(kTarget, kTarget);
    FRowHeight = kTarget;
    for (int i = 0; i < FList->count(); ++i)
        FList->item(i)->setSizeHint(QSize(0, FRowHeight));
    FitList();
    SwipeScrolls(FList->viewport(), true);
}

void TPhotoView::ShowPhoto(const TLoadedPhoto& photo)
{
    FCanvas->SetPhoto(photo.Image);
    FResult = {};
    if (photo.Image.isNull()) {
        FList->clear();
        const QString why = photo.Error.isEmpty() ? tr("Это не фото") : photo.Error;
        ShowStatus(why, {});
        FCanvas->setAccessibleDescription(why);
        return;
    }
    Read(std::nullopt);
}

void TPhotoView::ReadAlong(const QLineF& line)
{
    if (FCanvas->Photo().isNull())
        return;
    Read(line);
}

void TPhotoView::Read(const std::optional<QLineF>& line)
{
    const TPhotoTarget target = FTarget ? FTarget() : TPhotoTarget {};
    {
        // In a browser the page is not drawn until the reading returns; the cursor there stays.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FResult = ReadPhoto(FCanvas->Photo(), line, target.Scheme, target.Body, kCandidates);
        QApplication::restoreOverrideCursor();
    }
    FCanvas->SetLine(line);
    ShowResult();
}

void TPhotoView::ShowResult()
{
    // Filled without a candidate chosen on the way: only the likeliest is handed on.
    {
        const QSignalBlocker quiet(FList);
        FList->clear();
        std::size_t columns = 0;
        for (const TCandidate& candidate : FResult.Candidates)
            columns = std::max(columns, candidate.Colours.size());
        const qreal density = FList->devicePixelRatioF();
        FList->setIconSize(
            QSize((kSwatchSize.width() + kSwatchGap) * int(columns), kSwatchSize.height()));
        for (const TCandidate& candidate : FResult.Candidates) {
            const QString value = candidate.Text.section(u'\n', 0, 0).trimmed();
            auto* item = new QListWidgetItem(ColourStrip(candidate.Colours, int(columns), density),
                QStringLiteral("%1 — %2 — %3")
                    .arg(value, ColourNames(candidate.Colours), Percent(candidate.Confidence)),
                FList);
            item->setToolTip(item->text());
            if (FRowHeight > 0)
                item->setSizeHint(QSize(0, FRowHeight));
        }
        if (FList->count() > 0)
            FitList();
    }
    const TPhotoReading& reading = FResult.Reading;
    if (FResult.Candidates.empty()) {
        // What could be read is still shown, so that the user sees where it went wrong.
        std::vector<TBandMark> marks;
        for (const TBandSeen& band : reading.Bands) {
            const quint8 colour = LikeliestColour(band);
            marks.push_back({.Along = (band.Start + band.End) / 2,
                .Colour = colour,
                .Label = PaletteName(colour) + u' ' + Percent(band.Odds[colour])});
        }
        FCanvas->SetFound(reading.Body, std::move(marks));
        const QString problem
            = FResult.Problem.isEmpty() ? tr("Полосы не найдены") : FResult.Problem;
        ShowStatus(problem, tr("Проведите линию вдоль корпуса от вывода до вывода"));
        FCanvas->setAccessibleDescription(problem);
        return;
    }
    FList->setCurrentRow(0);
    ShowCandidate(0);
}

void TPhotoView::FitList()
{
    // Room for all the candidates, the photo taking the rest; on a small page the list keeps two
    // rows and scrolls. A row's height as the list draws it, swatches and all; the texts are often
    // wider than the list, which adds a scroll bar under them.
    const int row = FRowHeight > 0 ? FRowHeight : FList->sizeHintForRow(0);
    const int rest = 2 * FList->frameWidth()
        + FList->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FList);
    FList->setMaximumHeight(row * kCandidates + rest);
    FList->setMinimumHeight(row * 2 + rest);
}

void TPhotoView::ShowCandidate(int row)
{
    if (row < 0 || row >= int(FResult.Candidates.size()))
        return;
    const TCandidate& chosen = FResult.Candidates[std::size_t(row)];
    const std::vector<TBandSeen>& bands = FResult.Reading.Bands;

    // How sure the reading is of a band's colour: the share of all the candidates that read
    // that band in that colour.
    std::map<std::pair<int, quint8>, double> certainty;
    for (const TCandidate& candidate : FResult.Candidates) {
        for (std::size_t i = 0; i < candidate.Bands.size() && i < candidate.Colours.size(); ++i)
            certainty[{candidate.Bands[i], candidate.Colours[i]}] += candidate.Confidence;
    }
    std::vector<TBandMark> marks(bands.size());
    std::vector<bool> used(bands.size(), false);
    QStringList spoken;
    for (std::size_t i = 0; i < chosen.Bands.size() && i < chosen.Colours.size(); ++i) {
        const int band = chosen.Bands[i];
        if (band < 0 || band >= int(bands.size()))
            continue;
        const quint8 colour = chosen.Colours[i];
        const QString label = PaletteName(colour) + u' ' + Percent(certainty[{band, colour}]);
        marks[std::size_t(band)]
            = {.Along = (bands[std::size_t(band)].Start + bands[std::size_t(band)].End) / 2,
                .Colour = colour,
                .Label = label};
        used[std::size_t(band)] = true;
        spoken << label;
    }
    for (std::size_t b = 0; b < bands.size(); ++b) {
        if (used[b])
            continue;
        // A band the chosen marking leaves out is named without a certainty: it is not read.
        const quint8 colour = LikeliestColour(bands[b]);
        marks[b] = {.Along = (bands[b].Start + bands[b].End) / 2,
            .Colour = colour,
            .Label = PaletteName(colour),
            .Unused = true};
    }
    FCanvas->SetFound(FResult.Reading.Body, std::move(marks));
    const QString found = tr("Найден корпус; полос: %1").arg(chosen.Colours.size());
    ShowStatus(found, tr("Не тот корпус? Проведите линию вдоль него от вывода до вывода"));
    FCanvas->setAccessibleDescription(
        found + QStringLiteral(" — ") + spoken.join(QStringLiteral(", ")));
    emit CandidateChosen(chosen);
}

void TPhotoView::ShowStatus(const QString& found, const QString& hint)
{
    FStatus->setText(found);
    FStatus->setAccessibleName(found);
    FHint->setText(hint);
    FHint->setAccessibleName(hint);
    FHint->setHidden(hint.isEmpty());
}

void TPhotoView::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptPhotoDrag(event);
}

void TPhotoView::dropEvent(QDropEvent* event)
{
    if (const std::optional<TLoadedPhoto> photo = TakeDroppedPhoto(event))
        ShowPhoto(*photo);
}
