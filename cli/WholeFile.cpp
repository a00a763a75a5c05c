// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/WholeFile.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

WholeFile::WholeFile(const QString& path) : path_(path), file_(path)
{
    // Writing in place would leave half a file after a failure.
    file_.setDirectWriteFallback(false);
}

std::optional<QString> WholeFile::open()
{
    const QFileInfo target(path_);
    if (target.exists() && !target.isFile())
        return QStringLiteral("'%1' is not a regular file").arg(path_);
    if (!target.dir().exists())
        return QStringLiteral("cannot write '%1': the folder '%2' does not exist").arg(path_, target.path());
    // Unbuffered: the caller gathers large pieces, and a failure is seen at the write that meets it.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("cannot write '%1': %2").arg(path_, file_.errorString());
    return std::nullopt;
}

bool WholeFile::write(QByteArrayView bytes)
{
    errno = 0;
    if (file_.write(bytes.data(), bytes.size()) == bytes.size())
        return true;
    // An unbuffered write leaves Qt's own reason unknown; the system's says "No space left on device".
    if (errno != 0)
        writeError_ = qt_error_string(errno);
    return false;
}

std::optional<QString> WholeFile::commit()
{
    if (!file_.commit())
        return QStringLiteral("cannot write '%1': %2").arg(path_, file_.errorString());
    return std::nullopt;
}

void WholeFile::cancel()
{
    file_.cancelWriting();
    file_.commit();  // with the writing cancelled this only removes the temporary file
}

QString WholeFile::error() const
{
    return QStringLiteral("cannot write '%1': %2")
        .arg(path_, writeError_.isEmpty() ? file_.errorString() : writeError_);
}

std::optional<QString> saveWhole(const QString& path, QByteArrayView bytes)
{
    WholeFile file(path);
    if (auto problem = file.open())
        return problem;
    if (!file.write(bytes)) {
        const QString problem = file.error();
        file.cancel();
        return problem;
    }
    return file.commit();
}
