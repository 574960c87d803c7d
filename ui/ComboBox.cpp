// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComboBox.h"

#include <QStyledItemDelegate>
#include <QWheelEvent>

namespace {

class TItemDelegate final : public QStyledItemDelegate
{
public:
    explicit TItemDelegate(const TComboBox& list)
        : QStyledItemDelegate(const_cast<TComboBox*>(&list))
        , FList(list)
    { }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), FList.ItemHeight()};
    }

private:
    const TComboBox& FList;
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
    // Set the first time the list opens: setting it makes the list's view, which a list whose
    // font is the window's (the scheme list) does not otherwise make before it is opened.
    if (!FListMade) {
        FListMade = true;
        setItemDelegate(new TItemDelegate(*this));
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
