// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The window's designed outer place and size, frame and title bar included.
inline constexpr QPoint DesignedOuterPlace(444, 121);
inline constexpr QSize DesignedOuterSize(883, 683);

// Where the window's outer frame of the given size goes in a screen's
// available area (panels and docks left out), in the screen's logical pixels:
// the designed place when the whole frame fits there; otherwise the least move
// that brings it inside, each axis by itself; along an axis where the frame is
// longer than the area, the area's left or top edge. At a fractional `scale`
// the frame is kept inside in device pixels too, where Qt rounds its place
// and its size each by itself.
QPoint windowPlace(const QRect& available, const QSize& frame, double scale = 1);
