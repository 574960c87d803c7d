// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <span>

// One package picture of the program: its resource name and the function that draws it (as the
// 8-bit image that is stored).
struct PictureDef
{
    const char* name;
    QImage (*draw)();
};

std::span<const PictureDef> AllPictures();

QImage DrawResistor1();
QImage DrawResistor2();
QImage DrawResistor3();
QImage DrawResistor4();

QImage DrawCapacitor1();
QImage DrawCapacitor2();
QImage DrawCapacitor3();
QImage DrawCapacitor4();
QImage DrawCapacitor5();
QImage DrawCapacitor6();
QImage DrawCapacitor7();
QImage DrawCapacitor8();
QImage DrawCapacitor9();
QImage DrawCapacitor10();
QImage DrawCapacitor11();
QImage DrawCapacitor12();
QImage DrawInduct1();
QImage DrawInduct2();
QImage DrawInduct3();
QImage DrawInduct4();
QImage DrawInduct5();
