// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/WindowPlace.h"

#include <algorithm>

namespace {

// The designed coordinate kept, or the nearest one that keeps [start, start + length) inside the area.
int along(int designed, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return std::clamp(designed, areaStart, areaStart + areaLength - length);
}

}  // namespace

QPoint windowPlace(const QRect& available, const QSize& frame)
{
    return {along(DesignedOuterPlace.x(), frame.width(), available.left(), available.width()),
            along(DesignedOuterPlace.y(), frame.height(), available.top(), available.height())};
}
