// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The arguments as text, from main's own bytes. Qt reads file names as UTF-8;
// a name that is not valid UTF-8 would come back decoded with U+FFFD in it and
// name another file, so the first argument that does not survive the round
// trip through QFile::decodeName and encodeName is named instead (its index).
struct DecodedArguments {
    QStringList arguments;  // the program's name first
    int undecodable = -1;   // index of the first argument that is not UTF-8, else -1
};
DecodedArguments decodedArguments(int argc, const char* const* argv);

// The bytes of an argument as a user can read them: valid UTF-8 as it is,
// every other byte as \xNN.
QString shownBytes(const QByteArray& bytes);

// Whether writing `a` and writing `b` would land on one file: through links to
// the file or to a folder on the way, "..", or a name that differs only in
// case in one folder (some filesystems ignore case, and such a pair is never
// meant as two files).
bool sameFile(const QString& a, const QString& b);

// Whether `path` is the running program's own file.
bool isThisProgram(const QString& path);
