// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A plain-text label whose text may break lines with LF CR, as the decoders write them: the
// text is kept as given and shown with one line break for each pair.
class TLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
