// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/WindowScale.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

// Turns Qt's scaling settings and the monitor's area into the scale the window is drawn at.
// desktopScale multiplies the screen's subfactor, which is policy-rounded when it comes from the
// dpi, by the global factor. windowScale keeps that scale while the frame fits and otherwise drops
// to a whole number, and globalFactorFor converts a scale back into a global factor. Nothing here
// holds state between calls.
constexpr double Tolerance = 1e-6;

// Qt's rounding policies, by the names its variable takes.
double rounded(double factor, const QString& policy)
{
    if (policy == u"Round")
        return std::max(1.0, std::round(factor));
    // Needs no lower limit of 1: a set dpi is at least 1, so the factor is at least 1/96 and ceil
    // already gives 1.
    if (policy == u"Ceil")
        return std::ceil(factor - Tolerance);
    if (policy == u"Floor")
        return std::max(1.0, std::floor(factor + Tolerance));
    // Rounds up only from three quarters: 168 dpi is 1.75 and gives 2, while 144 dpi is 1.5 and
    // gives 1.
    if (policy == u"RoundPreferFloor")
        return std::max(1.0, factor - std::floor(factor) >= 0.75 - Tolerance ? std::ceil(factor) : std::floor(factor));
    return factor;
}

bool fits(const QSize& frame, double scale, const QRect& area)
{
    // A partly covered pixel counts as a whole one: 683 rows at 1.5 are 1024.5 and need 1025.
    return std::ceil(frame.width() * scale - Tolerance) <= area.width() &&
           std::ceil(frame.height() * scale - Tolerance) <= area.height();
}

}  // namespace

double dpiFactor(const DesktopScaleSettings& settings)
{
    return rounded(settings.xftDpi > 0 ? settings.xftDpi / 96.0 : 1.0, settings.rounding);
}

double screenSubfactor(const DesktopScaleSettings& settings)
{
    if (settings.screenFactor && std::abs(*settings.screenFactor - 1) > Tolerance)
        return *settings.screenFactor;
    return dpiFactor(settings);
}

double desktopScale(const DesktopScaleSettings& settings)
{
    return screenSubfactor(settings) * settings.globalFactor.value_or(1.0);
}

double globalFactorFor(double scale, double screen)
{
    // A quotient like 1 / 1.5 times 1.5 misses 1 by a bit, and Qt would then
    // not scale by a whole number: the nearest factor whose product is exact.
    double factor = scale / screen;
    // The step limit ends the loop when two neighbouring doubles straddle the scale and neither
    // hits it.
    for (int step = 0; step < 4 && factor * screen != scale; ++step)
        factor = std::nextafter(factor, factor * screen < scale ? 2 * factor : 0.0);
    return factor;
}

double windowScale(const QRect& monitor, const QRect& workArea, double desktop, const QSize& frame)
{
    // A work area that misses the monitor (no window manager, a stale property) leaves the whole monitor.
    const QRect onMonitor = workArea.intersected(monitor);
    const QRect area = onMonitor.isEmpty() ? monitor : onMonitor;
    const double wanted = std::max(1.0, desktop);
    if (fits(frame, wanted, area))
        return wanted;
    // For a frame of 883 x 683 in 2560 x 1400, the height limits it to about 2.05, so the result
    // is 2.
    const double most = std::min(static_cast<double>(area.width()) / frame.width(),
                                 static_cast<double>(area.height()) / frame.height());
    return std::max(1.0, std::floor(most + Tolerance));
}

std::optional<double> screenFactorOf(const QByteArray& factors, const QString& screen)
{
    // The '=' keeps a screen named DP-1 from matching an entry for DP-10.
    const QByteArray prefix = screen.toUtf8() + '=';
    const QList<QByteArray> entries = factors.split(';');
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QByteArray& e = entries[i];
        QByteArray number;
        if (!screen.isEmpty() && e.startsWith(prefix))
            number = e.mid(prefix.size());
        else if (i == 0 && !e.contains('=') && !e.isEmpty())
            number = e;
        else
            continue;
        bool ok = false;
        const double factor = number.toDouble(&ok);
        if (ok && factor > 0)
            return factor;
    }
    return std::nullopt;
}
