// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls: the single place where the layout lives.
#include "BrowserFonts.h"
#include "ComboBox.h"
#include "Image.h"
#include "Label.h"
#include "MainOrlak.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

enum class Kind { Label, Combo, UpDown, CheckBox, GroupBox, Memo, Image };

enum Flag : unsigned {
    fNone = 0,
    fHidden = 1, // not shown at start
    fCaptionLeft = 2, // check box with its caption left of the box
    fCentred = 4, // label text centred horizontally
    fOnDemand = 8, // made the first time it is needed, not at start
};

// The window's control of that name and class; a window without it cannot work.
template <typename T> T* Made(const QWidget* window, const char* name)
{
    T* control = window->findChild<T*>(QLatin1String(name));
    if (!control)
        qFatal("the window has no control %s", name);
    return control;
}

// Fonts are "Times New Roman" (Liberation Serif where fontconfig maps it, or compiled into the
// web build) in pixel heights.
constexpr int kWindowFontPx = 13;

QFont WindowFont(int px)
{
#ifdef Q_OS_WASM
    InstallBrowserFonts();
#endif
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(px);
#ifdef Q_OS_WIN
    // The letters keep their designed widths, as on Linux (hinted vertically only, which Qt draws
    // through DirectWrite there): Windows' default whole-pixel hinting widens a line by up to a
    // pixel a letter, and "Вариант:" no longer fits its label.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    return font;
}

Qt::Alignment LabelAlignment(unsigned flags)
{
    return Qt::AlignTop | (flags & fCentred ? Qt::AlignHCenter : Qt::AlignLeft);
}

} // namespace

// One control of the window. A row names only what differs from these defaults.
struct TVemto::ControlRow
{
    const char* name;
    Kind kind;
    const char* parent = nullptr; // nullptr: the window
    QPoint at; // left, top within the parent
    QSize size;
    const char* caption = ""; // UTF-8
    int fontPx = 0; // 0: the window's font
    int tab = -1; // place in the tab order; -1: no tab stop
    struct
    {
        int min = 0;
        int max = 0;
        int position = 0;
    } upDown {}; // up-downs only
    int dropDown = 0; // combos: items the open list shows
    unsigned flags = fNone;
    void (TVemto::*handler)(QObject*) = nullptr;
    const char* spoken = ""; // accessible name; empty: the control's own text
    const char* description = ""; // accessible description
};

std::span<const TVemto::ControlRow> TVemto::Controls()
{
    // In the order the window owns them; a later control lies above an earlier one.
    static const ControlRow kControls[] {
        {.name = "lbCount",
            .kind = Kind::Label,
            .at = {408, 0},
            .size = {81, 23},
            .caption = QT_TRANSLATE_NOOP("TVemto", "Полос:"),
            .fontPx = 13,
            .description = QT_TRANSLATE_NOOP("TVemto", "Число полос на корпусе")},
        {.name = "lbVar",
            .kind = Kind::Label,
            .at = {8, 0},
            .size = {49, 23},
            .caption = QT_TRANSLATE_NOOP("TVemto", "Вариант:"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Подпись списка схем маркировки")},
        {.name = "lb0",
            .kind = Kind::Label,
            .at = {408, 24},
            .size = {200, 33},
            .fontPx = 12,
            .description = QT_TRANSLATE_NOOP("TVemto", "Значение цвета кольца")},
        {.name = "lb1",
            .kind = Kind::Label,
            .at = {408, 56},
            .size = {200, 33},
            .fontPx = 12,
            .description = QT_TRANSLATE_NOOP("TVemto", "Значение цвета кольца")},
        {.name = "lb2",
            .kind = Kind::Label,
            .at = {408, 88},
            .size = {200, 33},
            .fontPx = 12,
            .description = QT_TRANSLATE_NOOP("TVemto", "Значение цвета кольца")},
        {.name = "lb3",
            .kind = Kind::Label,
            .at = {408, 120},
            .size = {200, 33},
            .fontPx = 12,
            .description = QT_TRANSLATE_NOOP("TVemto", "Значение цвета кольца")},
        {.name = "lb4",
            .kind = Kind::Label,
            .at = {408, 152},
            .size = {200, 33},
            .fontPx = 12,
            .description = QT_TRANSLATE_NOOP("TVemto", "Значение цвета кольца")},
        {.name = "lb5",
            .kind = Kind::Label,
            .at = {408, 184},
            .size = {200, 33},
            .fontPx = 12,
            .description = QT_TRANSLATE_NOOP("TVemto", "Значение цвета кольца")},
        {.name = "imgRes",
            .kind = Kind::Image,
            .at = {2, 40},
            .size = {232, 97},
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Рисунок корпуса"),
            .description
            = QT_TRANSLATE_NOOP("TVemto", "Корпус компонента с кольцами выбранных цветов")},
        {.name = "lbBodyC",
            .kind = Kind::Label,
            .at = {40, 24},
            .size = {153, 15},
            .caption = QT_TRANSLATE_NOOP("TVemto", "кол-во корпусов:"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Сколько вариантов корпуса есть у схемы")},
        {.name = "udCount",
            .kind = Kind::UpDown,
            .at = {497, 0},
            .size = {16, 23},
            .tab = 0,
            .upDown = {.min = 3, .max = 5, .position = 5},
            .handler = &TVemto::udCountClick,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Число полос"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Стрелки вверх и вниз меняют число полос")},
        {.name = "gbResult",
            .kind = Kind::GroupBox,
            .at = {0, 144},
            .size = {249, 73},
            .caption = QT_TRANSLATE_NOOP("TVemto", " Получился номинал: "),
            .tab = 1,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Получился номинал"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Расшифровка маркировки")},
        {.name = "lbResult",
            .kind = Kind::Label,
            .parent = "gbResult",
            .at = {2, 17},
            .size = {245, 54},
            .caption = "lbResult",
            .fontPx = 13,
            .flags = fCentred,
            .description = QT_TRANSLATE_NOOP(
                "TVemto", "Номинал с единицей и параметрами, расшифрованный по цветам колец")},
        {.name = "cbTheory",
            .kind = Kind::CheckBox,
            .at = {528, 0},
            .size = {73, 17},
            .caption = QT_TRANSLATE_NOOP("TVemto", "Теория"),
            .tab = 2,
            .flags = fCaptionLeft,
            .handler = &TVemto::cbTheoryClick,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Теория"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Показать описание схемы вместо колец")},
        {.name = "memTheory",
            .kind = Kind::Memo,
            .at = {560, 24},
            .size = {44, 32},
            .fontPx = 13,
            .tab = 3,
            .flags = fHidden | fOnDemand,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Теория"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Описание выбранной схемы маркировки")},
        {.name = "cbVar",
            .kind = Kind::Combo,
            .at = {64, 0},
            .size = {337, 23},
            .tab = 4,
            .dropDown = 15,
            .handler = &TVemto::cbVarChange,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Вариант маркировки"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Группа компонентов и схема маркировки")},
        {.name = "cb0",
            .kind = Kind::Combo,
            .at = {256, 32},
            .size = {129, 23},
            .fontPx = 13,
            .tab = 5,
            .dropDown = 17,
            .handler = &TVemto::cbiChange,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 1"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Цвет кольца")},
        {.name = "ud0",
            .kind = Kind::UpDown,
            .at = {385, 32},
            .size = {15, 23},
            .tab = 6,
            .upDown = {.min = 0, .max = 8, .position = 0},
            .handler = &TVemto::udiClick,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 1, шаг"),
            .description
            = QT_TRANSLATE_NOOP("TVemto", "Стрелки вверх и вниз выбирают цвет кольца")},
        {.name = "cb1",
            .kind = Kind::Combo,
            .at = {256, 64},
            .size = {129, 23},
            .fontPx = 13,
            .tab = 7,
            .dropDown = 17,
            .handler = &TVemto::cbiChange,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 2"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Цвет кольца")},
        {.name = "ud1",
            .kind = Kind::UpDown,
            .at = {385, 64},
            .size = {15, 23},
            .tab = 8,
            .upDown = {.min = 0, .max = 9, .position = 0},
            .handler = &TVemto::udiClick,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 2, шаг"),
            .description
            = QT_TRANSLATE_NOOP("TVemto", "Стрелки вверх и вниз выбирают цвет кольца")},
        {.name = "ud2",
            .kind = Kind::UpDown,
            .at = {385, 96},
            .size = {15, 23},
            .tab = 9,
            .upDown = {.min = 0, .max = 8, .position = 0},
            .handler = &TVemto::udiClick,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 3, шаг"),
            .description
            = QT_TRANSLATE_NOOP("TVemto", "Стрелки вверх и вниз выбирают цвет кольца")},
        {.name = "cb2",
            .kind = Kind::Combo,
            .at = {256, 96},
            .size = {129, 23},
            .fontPx = 13,
            .tab = 10,
            .dropDown = 17,
            .handler = &TVemto::cbiChange,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 3"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Цвет кольца")},
        {.name = "ud3",
            .kind = Kind::UpDown,
            .at = {385, 130},
            .size = {15, 23},
            .tab = 11,
            .upDown = {.min = 0, .max = 11, .position = 0},
            .handler = &TVemto::udiClick,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 4, шаг"),
            .description
            = QT_TRANSLATE_NOOP("TVemto", "Стрелки вверх и вниз выбирают цвет кольца")},
        {.name = "cb3",
            .kind = Kind::Combo,
            .at = {256, 130},
            .size = {129, 23},
            .fontPx = 13,
            .tab = 12,
            .dropDown = 17,
            .handler = &TVemto::cbiChange,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 4"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Цвет кольца")},
        {.name = "cb4",
            .kind = Kind::Combo,
            .at = {256, 162},
            .size = {129, 23},
            .fontPx = 13,
            .tab = 13,
            .dropDown = 17,
            .handler = &TVemto::cbiChange,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 5"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Цвет кольца")},
        {.name = "ud4",
            .kind = Kind::UpDown,
            .at = {385, 162},
            .size = {15, 23},
            .tab = 14,
            .upDown = {.min = 0, .max = 6, .position = 0},
            .handler = &TVemto::udiClick,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 5, шаг"),
            .description
            = QT_TRANSLATE_NOOP("TVemto", "Стрелки вверх и вниз выбирают цвет кольца")},
        {.name = "cb5",
            .kind = Kind::Combo,
            .at = {256, 194},
            .size = {129, 23},
            .fontPx = 13,
            .tab = 15,
            .dropDown = 17,
            .handler = &TVemto::cbiChange,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 6"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Цвет кольца")},
        {.name = "ud5",
            .kind = Kind::UpDown,
            .at = {385, 194},
            .size = {15, 23},
            .tab = 16,
            .upDown = {.min = 0, .max = 6, .position = 0},
            .handler = &TVemto::udiClick,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Кольцо 6, шаг"),
            .description
            = QT_TRANSLATE_NOOP("TVemto", "Стрелки вверх и вниз выбирают цвет кольца")},
        {.name = "udImg",
            .kind = Kind::UpDown,
            .at = {233, 29},
            .size = {16, 108},
            .tab = 17,
            .upDown = {.min = 0, .max = 100, .position = 0},
            .handler = &TVemto::udImgClick,
            .spoken = QT_TRANSLATE_NOOP("TVemto", "Вариант корпуса"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Стрелки вверх и вниз выбирают корпус")},
    };
    return kControls;
}

QWidget* TVemto::CreateControl(const ControlRow& row)
{
    QWidget* parent = row.parent ? findChild<QWidget*>(QLatin1String(row.parent)) : this;
    const QString caption = tr(row.caption);
    QWidget* w = nullptr;
    switch (row.kind) {
    case Kind::Label: {
        auto* label = new TLabel(parent);
        label->setText(caption);
        label->setAlignment(LabelAlignment(row.flags));
        w = label;
        break;
    }
    case Kind::Combo: {
        auto* combo = new TComboBox(parent);
        combo->setMaxVisibleItems(row.dropDown);
        if (row.handler)
            connect(combo, &QComboBox::activated, this,
                [this, combo, handler = row.handler] { (this->*handler)(combo); });
        w = combo;
        break;
    }
    case Kind::UpDown: {
        auto* upDown = new TUpDown(parent);
        upDown->SetMin(row.upDown.min);
        upDown->SetMax(row.upDown.max);
        upDown->SetPosition(row.upDown.position);
        if (row.handler)
            connect(upDown, &TUpDown::clicked, this,
                [this, upDown, handler = row.handler] { (this->*handler)(upDown); });
        w = upDown;
        break;
    }
    case Kind::CheckBox: {
        auto* check = new QCheckBox(caption, parent);
        if (row.flags & fCaptionLeft)
            check->setLayoutDirection(Qt::RightToLeft);
        if (row.handler)
            connect(check, &QCheckBox::clicked, this,
                [this, check, handler = row.handler] { (this->*handler)(check); });
        w = check;
        break;
    }
    case Kind::GroupBox:
        w = new QGroupBox(caption, parent);
        break;
    case Kind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->installEventFilter(this);
        w = memo;
        break;
    }
    case Kind::Image:
        w = new TImage(parent);
        break;
    }
    w->setObjectName(QLatin1String(row.name));
    w->setGeometry(QRect(row.at, row.size));
    // A control whose font is the window's inherits it rather than being given its own copy:
    // a list given a font makes its open view at once, which costs the start-up.
    if (row.fontPx != 0 && row.fontPx != kWindowFontPx) {
        w->setFont(WindowFont(row.fontPx));
    }
    if (*row.spoken)
        w->setAccessibleName(tr(row.spoken));
    w->setAccessibleDescription(tr(row.description));
    if (row.flags & fHidden)
        w->hide();
    if (row.tab < 0)
        w->setFocusPolicy(Qt::NoFocus);
    return w;
}

void TVemto::CreateControls()
{
    setFont(WindowFont(kWindowFontPx));

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlRow& row : Controls()) {
        if (row.flags & fOnDemand)
            continue;
        QWidget* w = CreateControl(row);
        if (row.tab >= 0)
            tabOrder.emplace_back(row.tab, w);
    }

    // Each ring label names its row's list for assistive technology.
    for (int i = 0; i < 6; ++i) {
        const QString digit = QString::number(i);
        findChild<QLabel*>(QStringLiteral("lb") + digit)
            ->setBuddy(findChild<QWidget*>(QStringLiteral("cb") + digit));
    }

    std::sort(tabOrder.begin(), tabOrder.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

    setFixedSize(DesignedSize());
}

QSize TVemto::DesignedSize()
{
    // Auto-size: the client area fits the controls shown at start.
    QRect extent;
    for (const ControlRow& row : Controls()) {
        if (!row.parent && !(row.flags & (fHidden | fOnDemand)))
            extent = extent.united(QRect(row.at, row.size));
    }
    return {extent.right() + 1, extent.bottom() + 1};
}

void TVemto::RestoreDesignedControls()
{
    for (const ControlRow& row : Controls()) {
        QWidget* w = findChild<QWidget*>(QLatin1String(row.name));
        if (!w)
            continue;
        w->setGeometry(QRect(row.at, row.size));
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setAlignment(LabelAlignment(row.flags));
        // An empty font inherits the window's again.
        w->setFont(
            row.fontPx != 0 && row.fontPx != kWindowFontPx ? WindowFont(row.fontPx) : QFont());
    }
    imgRes->SetZoom(1);
    setFixedSize(DesignedSize());
    if (edValue)
        edValue->setGeometry(EditorRect());
    if (lbHint) {
        lbHint->setGeometry(HintRect());
        lbHint->setWordWrap(false);
        QFont font = lbHint->font();
        font.setPixelSize(HintFontPx());
        lbHint->setFont(font);
    }
}

void TVemto::FindFixedControls()
{
    cbVar = Made<QComboBox>(this, "cbVar");
    udCount = Made<TUpDown>(this, "udCount");
    udImg = Made<TUpDown>(this, "udImg");
    imgRes = Made<TImage>(this, "imgRes");
    lbCount = Made<QLabel>(this, "lbCount");
    lbBodyC = Made<QLabel>(this, "lbBodyC");
    lbResult = Made<QLabel>(this, "lbResult");
    gbResult = Made<QGroupBox>(this, "gbResult");
    cbTheory = Made<QCheckBox>(this, "cbTheory");
}

QWidget* TVemto::OnDemandControl(const char* name)
{
    if (auto* made = findChild<QWidget*>(QLatin1String(name)))
        return made;
    const auto rows = Controls();
    const auto row = std::find_if(rows.begin(), rows.end(),
        [name](const ControlRow& r) { return std::strcmp(r.name, name) == 0; });
    Q_ASSERT(row != rows.end() && (row->flags & fOnDemand));
    QWidget* w = CreateControl(*row);

    // Take the place it would have had if made at start: under the controls that follow it
    // in the table, and in the tab order after the nearest tab stop before it.
    for (auto later = row + 1; later != rows.end(); ++later) {
        if (auto* above = findChild<QWidget*>(QLatin1String(later->name))) {
            w->stackUnder(above);
            break;
        }
    }
    if (row->tab >= 0) {
        const ControlRow* before = nullptr;
        for (const ControlRow& r : rows) {
            if (r.tab >= 0 && r.tab < row->tab && (!before || r.tab > before->tab)
                && !(r.flags & fOnDemand))
                before = &r;
        }
        if (before)
            setTabOrder(findChild<QWidget*>(QLatin1String(before->name)), w);
    }
    return w;
}
