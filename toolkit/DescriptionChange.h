// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Tells a screen reader on the accessibility bus that the widget's accessible
// description changed, with the new text. Qt 6.4's bridge sends that change
// with the object's path where the text belongs, which a screen reader cannot
// speak (Orca 43 fails on it), so a control that wants its new description
// heard sends this after setting it. Nothing without a bridge on the bus.
void tellDescriptionChanged(const QWidget& widget);
