// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// What the toolkit's own controls are on the accessibility bus:
// - a number box is its editor, a spin button (NumberBoxAccessible); the box
//   itself is left out, and a plain container that holds number boxes lists
//   each box's editor in the box's place (NumberBoxParentAccessible);
// - the image control is an image, named and described by its accessible
//   name and description, or the table of its grid (GridAccessible);
// - a push button with a LiveDescription reads its description from it;
// - the announcer is a notification;
// - the message box is an alert that reads its whole message
//   (MessageBoxAccessible), its text labels its OK button
//   (MessageBoxTextAccessible, MessageBoxButtonAccessible).
// Installed once for the process, by the first of those controls to be made;
// the interfaces Qt made before stay as they are.
void ensureAccessibleFactory();

// Drops the interface Qt made for `widget` while it was being built inside a
// control of the toolkit, before the factory could tell what it is part of.
void renewAccessibleInterface(QWidget* widget);

// Makes sure that `parent` lists a new number box's editor: its interface may
// have been made before it held any number box.
void adoptNumberBoxParent(QWidget* parent);
