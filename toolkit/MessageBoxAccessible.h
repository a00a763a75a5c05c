// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class MessageBox;

// The program's box on the accessibility bus: an alert whose name is its
// title, or its message where it has none, and whose text is the whole
// message, not what the label shows of it.
class MessageBoxAccessible final : public QAccessibleWidget {
public:
    explicit MessageBoxAccessible(MessageBox* box);

    QString text(QAccessible::Text t) const override;
};
