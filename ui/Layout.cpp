// The window's controls: the single place where the layout lives.
#include "Image.h"
#include "Label.h"
#include "MainOrlak.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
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

// Fonts are "Times New Roman" (Liberation Serif where fontconfig maps it) in pixel heights.
constexpr int kWindowFontPx = 13;

} // namespace

struct TVemto::ControlRow
{
    const char* name;
    Kind kind;
    const char* parent; // nullptr: the window
    int x, y, w, h;
    const char* caption; // UTF-8
    int fontPx; // 0: the window's font
    int tab; // -1: no tab stop
    int min, max, position; // up-downs
    int dropDown; // combos: items the open list shows
    unsigned flags;
    void (TVemto::*handler)(QObject*);
    const char* spoken; // accessible name; empty: the control's own text
    const char* description; // accessible description
};

std::span<const TVemto::ControlRow> TVemto::Controls()
{
    // In the order the window owns them; a later control lies above an earlier one.
    static const ControlRow kControls[] {
        {"lbCount", Kind::Label, nullptr, 408, 0, 81, 23, "Полос:", 13, -1, 0, 0, 0, 0, fNone,
            nullptr, "", "Число полос на корпусе"},
        {"lbVar", Kind::Label, nullptr, 8, 0, 49, 23, "Вариант:", 0, -1, 0, 0, 0, 0, fNone, nullptr,
            "", "Подпись списка схем маркировки"},
        {"lb0", Kind::Label, nullptr, 408, 24, 200, 33, "", 12, -1, 0, 0, 0, 0, fNone, nullptr, "",
            "Значение цвета кольца"},
        {"lb1", Kind::Label, nullptr, 408, 56, 200, 33, "", 12, -1, 0, 0, 0, 0, fNone, nullptr, "",
            "Значение цвета кольца"},
        {"lb2", Kind::Label, nullptr, 408, 88, 200, 33, "", 12, -1, 0, 0, 0, 0, fNone, nullptr, "",
            "Значение цвета кольца"},
        {"lb3", Kind::Label, nullptr, 408, 120, 200, 33, "", 12, -1, 0, 0, 0, 0, fNone, nullptr, "",
            "Значение цвета кольца"},
        {"lb4", Kind::Label, nullptr, 408, 152, 200, 33, "", 12, -1, 0, 0, 0, 0, fNone, nullptr, "",
            "Значение цвета кольца"},
        {"lb5", Kind::Label, nullptr, 408, 184, 200, 33, "", 12, -1, 0, 0, 0, 0, fNone, nullptr, "",
            "Значение цвета кольца"},
        {"imgRes", Kind::Image, nullptr, 2, 40, 232, 97, "", 0, -1, 0, 0, 0, 0, fNone, nullptr,
            "Рисунок корпуса", "Корпус компонента с кольцами выбранных цветов"},
        {"lbBodyC", Kind::Label, nullptr, 40, 24, 153, 15, "кол-во корпусов:", 0, -1, 0, 0, 0, 0,
            fNone, nullptr, "", "Сколько вариантов корпуса есть у схемы"},
        {"udCount", Kind::UpDown, nullptr, 497, 0, 16, 23, "", 0, 0, 3, 5, 5, 0, fNone,
            &TVemto::udCountClick, "Число полос", "Стрелки вверх и вниз меняют число полос"},
        {"gbResult", Kind::GroupBox, nullptr, 0, 144, 249, 73, " Получился номинал: ", 0, 1, 0, 0,
            0, 0, fNone, nullptr, "Получился номинал", "Расшифровка маркировки"},
        {"lbResult", Kind::Label, "gbResult", 2, 17, 245, 54, "lbResult", 13, -1, 0, 0, 0, 0,
            fCentred, nullptr, "",
            "Номинал с единицей и параметрами, расшифрованный по цветам колец"},
        {"cbTheory", Kind::CheckBox, nullptr, 528, 0, 73, 17, "Теория", 0, 2, 0, 0, 0, 0,
            fCaptionLeft, &TVemto::cbTheoryClick, "Теория", "Показать описание схемы вместо колец"},
        {"memTheory", Kind::Memo, nullptr, 560, 24, 44, 32, "", 13, 3, 0, 0, 0, 0,
            fHidden | fOnDemand, nullptr, "Теория", "Описание выбранной схемы маркировки"},
        {"cbVar", Kind::Combo, nullptr, 64, 0, 337, 23, "", 0, 4, 0, 0, 0, 15, fNone,
            &TVemto::cbVarChange, "Вариант маркировки", "Группа компонентов и схема маркировки"},
        {"cb0", Kind::Combo, nullptr, 256, 32, 129, 23, "", 13, 5, 0, 0, 0, 17, fNone,
            &TVemto::cbiChange, "Кольцо 1", "Цвет кольца"},
        {"ud0", Kind::UpDown, nullptr, 385, 32, 15, 23, "", 0, 6, 0, 8, 0, 0, fNone,
            &TVemto::udiClick, "Кольцо 1, шаг", "Стрелки вверх и вниз выбирают цвет кольца"},
        {"cb1", Kind::Combo, nullptr, 256, 64, 129, 23, "", 13, 7, 0, 0, 0, 17, fNone,
            &TVemto::cbiChange, "Кольцо 2", "Цвет кольца"},
        {"ud1", Kind::UpDown, nullptr, 385, 64, 15, 23, "", 0, 8, 0, 9, 0, 0, fNone,
            &TVemto::udiClick, "Кольцо 2, шаг", "Стрелки вверх и вниз выбирают цвет кольца"},
        {"ud2", Kind::UpDown, nullptr, 385, 96, 15, 23, "", 0, 9, 0, 8, 0, 0, fNone,
            &TVemto::udiClick, "Кольцо 3, шаг", "Стрелки вверх и вниз выбирают цвет кольца"},
        {"cb2", Kind::Combo, nullptr, 256, 96, 129, 23, "", 13, 10, 0, 0, 0, 17, fNone,
            &TVemto::cbiChange, "Кольцо 3", "Цвет кольца"},
        {"ud3", Kind::UpDown, nullptr, 385, 130, 15, 23, "", 0, 11, 0, 11, 0, 0, fNone,
            &TVemto::udiClick, "Кольцо 4, шаг", "Стрелки вверх и вниз выбирают цвет кольца"},
        {"cb3", Kind::Combo, nullptr, 256, 130, 129, 23, "", 13, 12, 0, 0, 0, 17, fNone,
            &TVemto::cbiChange, "Кольцо 4", "Цвет кольца"},
        {"cb4", Kind::Combo, nullptr, 256, 162, 129, 23, "", 13, 13, 0, 0, 0, 17, fNone,
            &TVemto::cbiChange, "Кольцо 5", "Цвет кольца"},
        {"ud4", Kind::UpDown, nullptr, 385, 162, 15, 23, "", 0, 14, 0, 6, 0, 0, fNone,
            &TVemto::udiClick, "Кольцо 5, шаг", "Стрелки вверх и вниз выбирают цвет кольца"},
        {"cb5", Kind::Combo, nullptr, 256, 194, 129, 23, "", 13, 15, 0, 0, 0, 17, fNone,
            &TVemto::cbiChange, "Кольцо 6", "Цвет кольца"},
        {"ud5", Kind::UpDown, nullptr, 385, 194, 15, 23, "", 0, 16, 0, 6, 0, 0, fNone,
            &TVemto::udiClick, "Кольцо 6, шаг", "Стрелки вверх и вниз выбирают цвет кольца"},
        {"udImg", Kind::UpDown, nullptr, 233, 29, 16, 108, "", 0, 17, 0, 100, 0, 0, fNone,
            &TVemto::udImgClick, "Вариант корпуса", "Стрелки вверх и вниз выбирают корпус"},
    };
    return kControls;
}

QWidget* TVemto::CreateControl(const ControlRow& row)
{
    QWidget* parent = row.parent ? findChild<QWidget*>(QLatin1String(row.parent)) : this;
    const QString caption = QString::fromUtf8(row.caption);
    QWidget* w = nullptr;
    switch (row.kind) {
    case Kind::Label: {
        auto* label = new TLabel(parent);
        label->setText(caption);
        label->setAlignment(
            Qt::AlignTop | (row.flags & fCentred ? Qt::AlignHCenter : Qt::AlignLeft));
        w = label;
        break;
    }
    case Kind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setMaxVisibleItems(row.dropDown);
        if (row.handler)
            connect(combo, &QComboBox::activated, this,
                [this, combo, handler = row.handler] { (this->*handler)(combo); });
        w = combo;
        break;
    }
    case Kind::UpDown: {
        auto* upDown = new TUpDown(parent);
        upDown->SetMin(row.min);
        upDown->SetMax(row.max);
        upDown->SetPosition(row.position);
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
        w = memo;
        break;
    }
    case Kind::Image:
        w = new TImage(parent);
        break;
    }
    w->setObjectName(QLatin1String(row.name));
    w->setGeometry(row.x, row.y, row.w, row.h);
    if (row.fontPx != 0) {
        QFont own(QStringLiteral("Times New Roman"));
        own.setPixelSize(row.fontPx);
        w->setFont(own);
    }
    if (*row.spoken)
        w->setAccessibleName(QString::fromUtf8(row.spoken));
    w->setAccessibleDescription(QString::fromUtf8(row.description));
    if (row.flags & fHidden)
        w->hide();
    if (row.tab < 0)
        w->setFocusPolicy(Qt::NoFocus);
    return w;
}

void TVemto::CreateControls()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(kWindowFontPx);
    setFont(font);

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

    // Auto-size: the client area fits the controls that are shown.
    QRect extent;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden())
            extent = extent.united(child->geometry());
    }
    setFixedSize(extent.right() + 1, extent.bottom() + 1);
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
