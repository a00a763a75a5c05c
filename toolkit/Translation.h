// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QCoreApplication;

// Installs Qt's own Slovak texts (context menus, box buttons) from Qt's
// translations folder; false, and Qt's English kept, where they are missing.
bool installQtSlovak(QCoreApplication& app);
