// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The package pictures compiled into the program, by resource name: each is stored as
// resources/<NAME>.bmp and loaded from :/packages/<NAME>.bmp. The build reads the names from these
// lines to compile the pictures in, so each name is written here only, one a line in this form;
// the scheme tables, the drawing program and the tests use the constants.
namespace Picture {

inline constexpr char Resistor1[] = "RESISTOR1";
inline constexpr char Resistor2[] = "RESISTOR2";
inline constexpr char Resistor3[] = "RESISTOR3";
inline constexpr char Resistor4[] = "RESISTOR4";
inline constexpr char Capacitor1[] = "CAPACITOR1";
inline constexpr char Capacitor2[] = "CAPACITOR2";
inline constexpr char Capacitor3[] = "CAPACITOR3";
inline constexpr char Capacitor4[] = "CAPACITOR4";
inline constexpr char Capacitor5[] = "CAPACITOR5";
inline constexpr char Capacitor6[] = "CAPACITOR6";
inline constexpr char Capacitor7[] = "CAPACITOR7";
inline constexpr char Capacitor8[] = "CAPACITOR8";
inline constexpr char Capacitor9[] = "CAPACITOR9";
inline constexpr char Capacitor10[] = "CAPACITOR10";
inline constexpr char Capacitor11[] = "CAPACITOR11";
inline constexpr char Capacitor12[] = "CAPACITOR12";
inline constexpr char Induct1[] = "INDUCT1";
inline constexpr char Induct2[] = "INDUCT2";
inline constexpr char Induct3[] = "INDUCT3";
inline constexpr char Induct4[] = "INDUCT4";
inline constexpr char Induct5[] = "INDUCT5";

} // namespace Picture
