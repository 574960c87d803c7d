// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// IEC 61966-2-1 transfer function.
float Decode(float v)
{
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float Encode(float v)
{
    return v <= 0.0031308f ? 12.92f * v : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
}

const std::array<float, 256>& DecodeTable()
{
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t {};
        for (int i = 0; i < 256; ++i)
            t[static_cast<size_t>(i)] = Decode(static_cast<float>(i) / 255.0f);
        return t;
    }();
    return table;
}

// CIE 15: the cube root, with the linear part below (6/29)^3.
float LabF(float t)
{
    constexpr float kEdge = 216.0f / 24389.0f;
    constexpr float kSlope = 24389.0f / 27.0f / 116.0f;
    return t > kEdge ? std::cbrt(t) : kSlope * t + 16.0f / 116.0f;
}

// LabF through a table with linear steps between entries: the cube root is the costly part of
// converting whole pictures, and the table's error stays under 0.01 in L*.
constexpr int kLabSteps = 4096;
constexpr float kLabTop = 1.25f;

const std::array<float, kLabSteps + 2>& LabTable()
{
    static const std::array<float, kLabSteps + 2> table = [] {
        std::array<float, kLabSteps + 2> t {};
        for (int i = 0; i < kLabSteps + 2; ++i)
            t[static_cast<size_t>(i)] = LabF(kLabTop * static_cast<float>(i) / kLabSteps);
        return t;
    }();
    return table;
}

float FastLabF(float t)
{
    if (!(t >= 0 && t < kLabTop))
        return LabF(t);
    const float x = t * (kLabSteps / kLabTop);
    const auto i = static_cast<size_t>(x);
    const float f = x - static_cast<float>(i);
    const auto& table = LabTable();
    return table[i] + (table[i + 1] - table[i]) * f;
}

} // namespace

float TLab::Chroma() const
{
    return std::hypot(A, B);
}

float TLab::Hue() const
{
    const float h = std::atan2(B, A) * 180.0f / std::numbers::pi_v<float>;
    return h < 0 ? h + 360.0f : h;
}

float LinearChannel(int value)
{
    return DecodeTable()[static_cast<size_t>(std::clamp(value, 0, 255))];
}

TLinear ToLinear(QRgb rgb)
{
    const auto& t = DecodeTable();
    return {t[static_cast<size_t>(qRed(rgb))], t[static_cast<size_t>(qGreen(rgb))],
        t[static_cast<size_t>(qBlue(rgb))]};
}

TLab ToLab(const TLinear& c)
{
    // sRGB primaries to XYZ (IEC 61966-2-1), divided by the D65 white point.
    const float x = (0.4124f * c.R + 0.3576f * c.G + 0.1805f * c.B) / 0.95047f;
    const float y = 0.2126f * c.R + 0.7152f * c.G + 0.0722f * c.B;
    const float z = (0.0193f * c.R + 0.1192f * c.G + 0.9505f * c.B) / 1.08883f;
    const float fx = FastLabF(x);
    const float fy = FastLabF(y);
    const float fz = FastLabF(z);
    return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

TLab LabOf(QRgb rgb)
{
    return ToLab(ToLinear(rgb));
}

QRgb ToRgb(const TLinear& c)
{
    const auto channel = [](float v) {
        return static_cast<int>(std::lround(255.0f * Encode(std::clamp(v, 0.0f, 1.0f))));
    };
    return qRgb(channel(c.R), channel(c.G), channel(c.B));
}

float DeltaE(const TLab& a, const TLab& b)
{
    return std::hypot(a.L - b.L, a.A - b.A, a.B - b.B);
}
