// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/WindowPlace.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// The designed coordinate kept, or the nearest one that keeps [start, start + length) inside the area.
int along(int designed, int length, int areaStart, int areaLength, double scale)
{
    if (length >= areaLength)
        return areaStart;
    int start = std::clamp(designed, areaStart, areaStart + areaLength - length);
    const int deviceEnd = static_cast<int>(std::floor((areaStart + areaLength) * scale + 1e-9));
    while (start > areaStart && qRound(start * scale) + qRound(length * scale) > deviceEnd)
        --start;
    return start;
}

}  // namespace

QPoint windowPlace(const QRect& available, const QSize& frame, double scale)
{
    return {along(DesignedOuterPlace.x(), frame.width(), available.left(), available.width(), scale),
            along(DesignedOuterPlace.y(), frame.height(), available.top(), available.height(), scale)};
}
