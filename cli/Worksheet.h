// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// How many cells wide the maze on the surface is: every drawn cell's top-left
// corner is black, whatever the walls, the trail or the numbers; 0 before a drawing.
int drawnSize(const QImage& surface);

// The maze's part of the drawing surface for a worksheet: columns and rows 30
// to 30N + 28 and a white margin of 10 pixels around them.
QImage worksheetPicture(const QImage& surface, int n);

enum class PictureFormat { Png, Pdf };
// By the file name's suffix, in any case; nothing for another suffix.
std::optional<PictureFormat> pictureFormat(const QString& path);

// A PNG of the picture with every pixel a scale x scale block (1 to 8).
QByteArray pngBytes(const QImage& picture, int scale);
// One A4 page with the picture centred across the width inside 15 mm
// margins, each run of one colour a filled rectangle, so it stays crisp at
// any zoom.
QByteArray pdfBytes(const QImage& picture);

// The picture into `path` as its suffix says, whole or not at all: nothing on
// success, else why not, as one line.
std::optional<QString> savePicture(const QString& path, const QImage& picture, int scale);
