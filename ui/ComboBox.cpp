#include "ComboBox.h"

#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {

constexpr int kItemHeight = 15;

class TItemDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};

} // namespace

TComboBox::TComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Clicks and Tab give it the focus, the wheel does not.
    setFocusPolicy(Qt::StrongFocus);
}

void TComboBox::showPopup()
{
    // The open list's view is made the first time it is shown: most lists are never opened,
    // and making seven views would slow the start.
    if (!FListMade) {
        FListMade = true;
        setItemDelegate(new TItemDelegate(this));
    }
    QComboBox::showPopup();
}

void TComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}
