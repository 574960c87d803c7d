// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloodFill.h"

#include <vector>

namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

} // namespace

void FloodFill(QImage& image, int x, int y, QRgb surface, QRgb fill)
{
    if (!image.valid(x, y))
        return;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_RGB32);

    surface &= kRgbMask;
    const QRgb paint = qRgb(qRed(fill), qGreen(fill), qBlue(fill));
    if ((paint & kRgbMask) == surface)
        return;

    const int width = image.width();
    const int height = image.height();
    auto line = [&image](int row) { return reinterpret_cast<QRgb*>(image.scanLine(row)); };
    auto isSurface = [surface](QRgb pixel) { return (pixel & kRgbMask) == surface; };

    struct Seed
    {
        int x, y;
    };
    std::vector<Seed> stack {{x, y}};
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        QRgb* row = line(seed.y);
        if (!isSurface(row[seed.x]))
            continue;
        int left = seed.x;
        while (left > 0 && isSurface(row[left - 1]))
            --left;
        int right = seed.x;
        while (right < width - 1 && isSurface(row[right + 1]))
            ++right;
        for (int i = left; i <= right; ++i)
            row[i] = paint;

        // One seed per run of surface pixels on the rows above and below the span.
        for (const int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < 0 || ny >= height)
                continue;
            const QRgb* next = line(ny);
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool s = isSurface(next[i]);
                if (s && !inRun)
                    stack.push_back({i, ny});
                inRun = s;
            }
        }
    }
}
