// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

// A vertical up-down control. The program sets its range and position without any signal; the
// user steps it with a press on the upper half (up, position + 1) or the lower half (down),
// repeated while the button is held, or with the Up and Down keys or the wheel when it has the
// focus (without the focus the wheel goes on to the parent). Each user step that stays within
// the range emits clicked(); at either end it stops (no wrap).
class TUpDown : public QWidget
{
    Q_OBJECT

public:
    explicit TUpDown(QWidget* parent = nullptr);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    void SetMin(int value);
    void SetMax(int value);
    // Kept within Min()..Max().
    void SetPosition(int value);
    // User steps towards `target`, one clicked() each, as far as the range allows.
    void StepTo(int target);

    QSize sizeHint() const override { return {16, 23}; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Step(int delta);
    void StopRepeat();

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FHeld = 0; // +1 while the upper half is held, -1 for the lower half
    int FWheel = 0; // wheel turn not yet stepped, in eighths of a degree
    QTimer FRepeat;
};
