// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A text the program prints (the help, an error), in the user's language: the
// translation for the system's locale that the program carries
// (i18n/bludisko_sk.ts), else the English source. Needs no application object,
// so an error found before Qt starts is translated too.
QString programText(const char* source);

// The same text in Slovak, whatever the locale: for the window, which speaks Slovak.
QString slovakText(const char* source);
