// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

// The design face, "MS Sans Serif" at 11 pixels (8 points at 96 dpi), or
// Liberation Sans of the same size where it is missing: the face fontconfig
// substitutes is too wide for the design's control sizes.
QFont designFont();
