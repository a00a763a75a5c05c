// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/WholeFile.h"

#include "cli/FileNames.h"
#include "cli/ProgramText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <climits>

WholeFile::WholeFile(const QString& path) : path_(path), file_(path)
{
    // Writing in place would leave half a file after a failure.
    file_.setDirectWriteFallback(false);
}

std::optional<QString> WholeFile::open()
{
    const QFileInfo target(path_);
    if (target.exists() && !target.isFile())
        return programText("'%1' is not a regular file").arg(path_);
    if (!target.dir().exists())
        return programText("cannot write '%1': the folder '%2' does not exist").arg(path_, target.path());
    if (isThisProgram(path_))
        return programText("cannot write '%1': it is this program itself").arg(path_);
    // The temporary file's name is shortened to fit; the rename at the end would fail.
    const long longestName = ::pathconf(QFile::encodeName(target.absolutePath()).constData(), _PC_NAME_MAX);
    if ((longestName > 0 && QFile::encodeName(target.fileName()).size() > longestName) ||
        QFile::encodeName(target.absoluteFilePath()).size() >= PATH_MAX)
        return programText("cannot write '%1': %2").arg(path_, qt_error_string(ENAMETOOLONG));
    // Unbuffered: the caller gathers large pieces, and a failure is seen at the write that meets it.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return programText("cannot write '%1': %2").arg(path_, file_.errorString());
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
        return programText("cannot write '%1': %2").arg(path_, file_.errorString());
    return std::nullopt;
}

void WholeFile::cancel()
{
    file_.cancelWriting();
    file_.commit();  // with the writing cancelled this only removes the temporary file
}

QString WholeFile::error() const
{
    return programText("cannot write '%1': %2").arg(path_, writeError_.isEmpty() ? file_.errorString() : writeError_);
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

std::variant<QByteArray, QString> readWhole(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    // A FIFO or a device could block or never end; only a file is read.
    if (info.exists() && !info.isFile())
        return programText("'%1' is not a regular file").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return programText("cannot read '%1': %2").arg(path, file.errorString());
    // One byte more than the limit tells a file that is too long from one that just fits.
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        return programText("cannot read '%1': %2").arg(path, file.errorString());
    return bytes;
}
