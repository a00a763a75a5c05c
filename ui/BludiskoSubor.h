// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QMenu;
class TForm1;
struct SuborBludiska;

// The maze as a file in the window: the entries "Uložiť bludisko…" and
// "Otvoriť bludisko…" of the maze image's menu, each with Qt's file dialog.

// Adds both entries to the image's menu.
void pridajPolozkyBludiska(TForm1& form, QMenu& menu);

// The drawn maze (the size the picture shows, its monster) into `path`, whole
// or not at all; a failure shows the error box.
void ulozBludisko(TForm1& form, const QString& path);

// Reads `path` and opens its maze; a file that cannot be read or is not a maze
// shows the error box, with the line and column of its fault, and changes nothing.
void otvorBludiskoZoSuboru(TForm1& form, const QString& path);

// Opens a maze read from a file as the build makes one: the dimension box set
// to its N (so SEd_dimensionChange runs), the monster boxes to its monster,
// the walls and marks of the area as the file says, the drawing button enabled
// and the search panel hidden. Nothing is drawn.
void otvorBludisko(TForm1& form, const SuborBludiska& subor);
