// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

#include <memory>

class QMenu;
class QString;
class TForm1;

// The maze image's context menu: "Kopírovať obrázok" puts the maze picture on
// the clipboard, "Uložiť obrázok…" asks for a PNG or PDF file and writes it;
// beside them "Uložiť bludisko…" and "Otvoriť bludisko…" (BludiskoSubor).
// A right click opens it when a maze is drawn and no search runs.
void pripojMenuObrazka(TForm1& form);

// The menu for a right click now, or null when it does nothing (a search runs,
// nothing is drawn yet). Its actions act on the picture as it is now.
std::unique_ptr<QMenu> menuObrazka(TForm1& form);

// The drawn maze with its margin, as --export writes it: the size the surface
// shows, not the size box's value.
QImage obrazokBludiska(TForm1& form);

// Writes the picture into `path`, PNG or PDF by its suffix; a failure shows the error box.
void ulozObrazok(TForm1& form, const QImage& picture, const QString& path);
