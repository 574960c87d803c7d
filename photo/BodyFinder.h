// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <optional>

// Where the component lies in a photo, roughly: its body's axis and thickness. The body is told
// from its leads by being the thick part, and from the background by its colour differing from
// the background near it; among several candidates the one shaped most like a banded body wins.
struct TBodyAxis
{
    QPointF End1;
    QPointF End2;
    double Width = 0;
    // No background around it: the photo is a crop of the body, which runs across all of it.
    bool FillsPhoto = false;
    // Its thick part reaches the photo's edge: it may be a band of a body that fills the photo.
    bool AtEdge = false;
};

// `image` in Format_RGB32; the result in its pixels. Empty when nothing stands out.
std::optional<TBodyAxis> FindBodyAxis(const QImage& image);

// The axis of a photo filled by a body: the direction its bands change colour along, through
// the middle, from edge to edge.
TBodyAxis CropAxis(const QImage& image);
