// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/Worksheet.h"

#include "cli/WholeFile.h"
#include "view/Geometry.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <map>
#include <tuple>
#include <vector>

namespace {

// worksheetPicture takes this off before the first column and adds it after the last, so the same
// white border surrounds the maze.
constexpr int Margin = 10;

}  // namespace

int drawnSize(const QImage& surface)
{
    // Probes the corner pixels of the first row from left to right and stops at the first that is
    // not black. The bounds are tested first, so pixel() is not asked for a place off the image.
    int n = 0;
    while (n < 20 && geometria::lavy(n + 1) < surface.width() && geometria::horny(1) < surface.height() &&
           surface.pixel(geometria::lavy(n + 1), geometria::horny(1)) == qRgb(0, 0, 0))
        ++n;
    return n;
}

QImage worksheetPicture(const QImage& surface, int n)
{
    // One offset serves columns and rows alike, so the cut is right only while both start at the
    // same pixel. With cells from 30 to 30N + 28 it is 20, and N = 10 gives a side of 328 + 10 -
    // 20 + 1 = 319.
    const int first = geometria::lavy(1) - Margin;
    const int side = geometria::lavy(n) + 28 + Margin - first + 1;
    QImage picture(side, side, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill has to come before the copy.
    picture.fill(Qt::white);
    // The largest maze's lower margin lies past the surface's last row: white.
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), surface, QRect(first, first, side, side));
    return picture;
}

std::optional<PictureFormat> pictureFormat(const QString& path)
{
    // Just the part after the last dot counts: "a.pdf.PNG" is a PNG, and a name without a dot gets
    // nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"png")
        return PictureFormat::Png;
    if (suffix == u"pdf")
        return PictureFormat::Pdf;
    return std::nullopt;
}

QByteArray pngBytes(const QImage& picture, int scale)
{
    // The fast transformation repeats the nearest pixel and blends no colours, so edges stay hard.
    const QImage scaled =
        scale == 1 ? picture : picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    scaled.convertToFormat(QImage::Format_RGB888).save(&buffer, "PNG");
    return bytes;
}

QByteArray pdfBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The enclosing block ends the painter and then the writer before the bytes are returned;
        // until then the PDF is not complete.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Bludisko"));
        pdf.setCreator(QStringLiteral("bludisko"));
        pdf.setResolution(1200);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&pdf);
        const QRectF page = pdf.pageLayout().fullRectPixels(pdf.resolution());
        // 15 mm in dots: 15 / 25.4 * 1200 is about 709.
        const double inner = 15.0 / 25.4 * pdf.resolution();
        // The smaller ratio makes the picture fit both ways; on a portrait page a square picture
        // is limited by the width.
        const double pixel =
            std::min((page.width() - 2 * inner) / picture.width(), (page.height() - 2 * inner) / picture.height());
        const QPointF origin((page.width() - pixel * picture.width()) / 2,
                             (page.height() - pixel * picture.height()) / 2);
        painter.fillRect(QRectF(origin, QSizeF(picture.size()) * pixel), Qt::white);
        painter.setPen(Qt::NoPen);

        // A run of one colour in a row is drawn once with the rows below that
        // repeat it: a wall is one rectangle, not a stack of thin ones whose
        // seams a viewer might show.
        using Run = std::tuple<int, int, QRgb>;  // first column, past the last, colour
        // Holds the runs of the row above that are not drawn yet.
        std::map<Run, int> open;                 // run -> its first row
        const auto draw = [&](const Run& run, int top, int bottom) {
            const auto [left, right, colour] = run;
            painter.fillRect(QRectF(origin.x() + left * pixel, origin.y() + top * pixel, (right - left) * pixel,
                                    (bottom - top) * pixel),
                             QColor(colour));
        };
        // Goes one row past the last: there `next` stays empty, so the runs still open are drawn.
        for (int y = 0; y <= picture.height(); ++y) {
            std::map<Run, int> next;
            if (y < picture.height()) {
                // The cast needs 32-bit pixels, which worksheetPicture's RGB32 gives.
                const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
                for (int x = 0; x < picture.width();) {
                    // The top byte is forced to opaque so that it cannot split a run or hide
                    // white.
                    const QRgb colour = row[x] | 0xff000000u;
                    int end = x + 1;
                    while (end < picture.width() && (row[end] | 0xff000000u) == colour)
                        ++end;
                    // White is already there from the fill of the whole picture.
                    if (colour != 0xffffffffu) {
                        const Run run{x, end, colour};
                        const auto found = open.find(run);
                        // The same columns and colour as above keep their first row. A run in rows
                        // 3 to 5 is missing at y = 6 and is drawn from 3 up to, not including, 6.
                        next.emplace(run, found == open.end() ? y : found->second);
                    }
                    x = end;
                }
            }
            for (const auto& [run, top] : open)
                if (!next.contains(run))
                    draw(run, top, y);
            open = std::move(next);
        }
    }
    return bytes;
}

std::optional<QString> savePicture(const QString& path, const QImage& picture, int scale)
{
    // The name is checked before any encoding, and the bytes are complete before saveWhole opens a
    // file. The scale has no effect on a PDF.
    const auto format = pictureFormat(path);
    if (!format)
        return QStringLiteral("cannot write '%1': the name must end in .png or .pdf").arg(path);
    return saveWhole(path, *format == PictureFormat::Png ? pngBytes(picture, scale) : pdfBytes(picture));
}
