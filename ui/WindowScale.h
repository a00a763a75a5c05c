// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// What the desktop says of the scale of the screen the window opens on, as Qt
// would read it at start.
struct DesktopScaleSettings {
    int xftDpi = 0;                      // the X resource Xft.dpi; 0: none
    std::optional<double> screenFactor;  // that screen's entry in QT_SCREEN_SCALE_FACTORS
    std::optional<double> globalFactor;  // QT_SCALE_FACTOR
    QString rounding;                    // QT_SCALE_FACTOR_ROUNDING_POLICY; empty: Qt's own (PassThrough)
};

// The factor Qt takes from Xft.dpi: over 96 (1 without it), rounded by the policy.
double dpiFactor(const DesktopScaleSettings& settings);
// The screen's own factor where one is set (Qt ignores one of 1), else the one from Xft.dpi.
double screenSubfactor(const DesktopScaleSettings& settings);
// The scale Qt takes from those settings: the screen's factor times the global one.
double desktopScale(const DesktopScaleSettings& settings);
// The global factor that, times the screen's, gives exactly `scale`.
double globalFactorFor(double scale, double screen);

// The scale the window runs at on a monitor (device pixels) with the given
// work area (the desktop less its panels and docks), the desktop's scale and
// the window's outer size in design pixels: the desktop's scale where the
// whole outer frame fits in the monitor's part of the work area at it; else
// the largest whole number at which it fits; never below 1, and 1 where
// nothing fits (the window then stands at the area's top-left corner).
double windowScale(const QRect& monitor, const QRect& workArea, double desktop, const QSize& frame);

// The given screen's entry of QT_SCREEN_SCALE_FACTORS: the one of its name,
// else the first bare one; nothing when there is none or it is no number.
std::optional<double> screenFactorOf(const QByteArray& factors, const QString& screen);
