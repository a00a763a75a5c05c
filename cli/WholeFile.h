// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <optional>
#include <variant>

// A file that is written whole or not at all: the bytes go to a temporary file
// in the same folder, which replaces the target only when everything is
// written. Refused at open(), before anything is written: an existing target
// that is not a regular file, a missing folder, the program's own file, and a
// name too long for its folder.
class WholeFile {
public:
    explicit WholeFile(const QString& path);

    // Nothing when the temporary file is open, else why not, as one line.
    std::optional<QString> open();
    // False once a write has failed; error() tells why.
    bool write(QByteArrayView bytes);
    // Puts the file in place; nothing on success, else why not. A failed write
    // or rename leaves no file behind.
    std::optional<QString> commit();
    // Throws away what was written.
    void cancel();
    QString error() const;

private:
    QString path_;
    QSaveFile file_;
    QString writeError_;
};

// The bytes into `path`, whole or not at all: nothing on success, else why not.
std::optional<QString> saveWhole(const QString& path, QByteArrayView bytes);

// The file's bytes, up to limit + 1 of them (more than `limit`: the file is too
// long), or why they cannot be read. Only a regular file is read.
std::variant<QByteArray, QString> readWhole(const QString& path, qint64 limit);
