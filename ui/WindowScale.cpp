// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "ui/WindowScale.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Tolerance = 1e-6;

// Qt's rounding policies, by the names its variable takes.
double rounded(double factor, const QString& policy)
{
    if (policy == u"Round")
        return std::max(1.0, std::round(factor));
    if (policy == u"Ceil")
        return std::ceil(factor - Tolerance);
    if (policy == u"Floor")
        return std::max(1.0, std::floor(factor + Tolerance));
    if (policy == u"RoundPreferFloor")
        return std::max(1.0, factor - std::floor(factor) >= 0.75 - Tolerance ? std::ceil(factor) : std::floor(factor));
    return factor;
}

bool fits(const QSize& frame, double scale, const QRect& area)
{
    return std::ceil(frame.width() * scale - Tolerance) <= area.width() &&
           std::ceil(frame.height() * scale - Tolerance) <= area.height();
}

}  // namespace

double desktopScale(const DesktopScaleSettings& settings)
{
    const double dpiFactor = settings.xftDpi > 0 ? settings.xftDpi / 96.0 : 1.0;
    const double screen = rounded(settings.screenFactor.value_or(dpiFactor), settings.rounding);
    return screen * settings.globalFactor.value_or(1.0);
}

double windowScale(const QRect& monitor, const QRect& workArea, double desktop, const QSize& frame)
{
    // A work area that misses the monitor (no window manager, a stale property) leaves the whole monitor.
    const QRect onMonitor = workArea.intersected(monitor);
    const QRect area = onMonitor.isEmpty() ? monitor : onMonitor;
    const double wanted = std::max(1.0, desktop);
    if (fits(frame, wanted, area))
        return wanted;
    const double most = std::min(static_cast<double>(area.width()) / frame.width(),
                                 static_cast<double>(area.height()) / frame.height());
    return std::max(1.0, std::floor(most + Tolerance));
}

QByteArray screenFactorsWith(const QByteArray& factors, const QString& screen, double scale)
{
    const QByteArray value = QByteArray::number(scale);
    QList<QByteArray> entries = factors.split(';');
    entries.removeAll(QByteArray());
    const bool bare = !entries.isEmpty() && std::none_of(entries.begin(), entries.end(), [](const QByteArray& e) {
        return e.contains('=');
    });
    if (bare || screen.isEmpty()) {
        if (entries.isEmpty() || !bare)
            return value;
        entries[0] = value;
        return entries.join(';');
    }
    const QByteArray prefix = screen.toUtf8() + '=';
    entries.removeIf([&](const QByteArray& e) { return e.startsWith(prefix) || !e.contains('='); });
    entries.append(prefix + value);
    return entries.join(';');
}

std::optional<double> screenFactorOf(const QByteArray& factors, const QString& screen)
{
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
