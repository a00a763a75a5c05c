// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "support/QtPrinting.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>
#include <initializer_list>
#include <string>

// Reading a surface in tests: colours by name, counts, bounding boxes, where
// two images differ, and a picture of a small region for failure messages.
namespace px {

inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Green{0, 128, 0};

inline QColor at(const QImage& img, int x, int y)
{
    return img.pixelColor(x, y);
}

inline int count(const QImage& img, const QRect& area, const QColor& c)
{
    int n = 0;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixelColor(x, y) == c;
    return n;
}

inline int count(const QImage& img, const QColor& c)
{
    return count(img, img.rect(), c);
}

// Whether every pixel of the area has one of the colours.
inline bool only(const QImage& img, const QRect& area, std::initializer_list<QColor> colours)
{
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            bool known = false;
            for (const QColor& k : colours)
                known = known || c == k;
            if (!known)
                return false;
        }
    return true;
}

// The smallest box holding every pixel for which `pick` holds; empty if none.
inline QRect box(const QImage& img, const std::function<bool(QColor)>& pick)
{
    QRect b;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (pick(img.pixelColor(x, y)))
                b |= QRect(x, y, 1, 1);
    return b;
}

inline QRect box(const QImage& img, const QColor& c)
{
    return box(img, [&](QColor p) { return p == c; });
}

// The bounding box of the pixels in which two images differ; empty when none,
// both images' whole area when their sizes differ.
inline QRect differingPart(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.rect() | b.rect();
    QRect part;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                part |= QRect(x, y, 1, 1);
    return part;
}

inline char letter(const QColor& c)
{
    if (c == Black)
        return '#';
    if (c == White)
        return '.';
    if (c == Red)
        return 'r';
    if (c == Blue)
        return 'b';
    if (c == Green)
        return 'g';
    return '?';
}

// One line per row: '#' black, '.' white, 'r' red, 'b' blue, 'g' green, '?' other.
inline std::string picture(const QImage& img, const QRect& area)
{
    std::string out;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            out += letter(img.pixelColor(x, y));
        out += '\n';
    }
    return out;
}

inline std::string picture(const QImage& img)
{
    return picture(img, img.rect());
}

// Empty when every pixel of the image has the expected colour; otherwise the
// number of wrong pixels, the first of them, and both pictures when small.
inline std::string differences(const QImage& img, const std::function<QColor(int, int)>& expected)
{
    int wrong = 0;
    std::string first;
    QImage want(img.size(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor e = expected(x, y);
            want.setPixelColor(x, y, e);
            if (img.pixelColor(x, y) != e && wrong++ < 5)
                first += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    if (wrong == 0)
        return {};
    std::string out = std::to_string(wrong) + " wrong pixels, first at" + first;
    if (img.width() <= 80 && img.height() <= 60)
        out += "\ngot:\n" + picture(img) + "want:\n" + picture(want);
    return out;
}

}  // namespace px
