// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// A drop-down list of the window. Its open list shows items 15 pixels high, as the layout gives
// them, with room for a swatch beside the text. The wheel changes it only while it has the
// keyboard focus: rolled over the window it changes nothing under the pointer, and the event
// goes on to the parent.
class TComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    static constexpr int kDesignedItemHeight = 15;
    // The open list's items this high (a finger's height in the compact window).
    void SetItemHeight(int px) { FItemHeight = px; }
    int ItemHeight() const { return FItemHeight; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    bool FListMade = false;
    int FItemHeight = kDesignedItemHeight;
};
