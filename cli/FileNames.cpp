// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <sys/stat.h>

#include <optional>

namespace {

struct Identity {
    dev_t device;
    ino_t inode;
    friend bool operator==(const Identity&, const Identity&) = default;
};

std::optional<Identity> identity(const QString& path)
{
    struct stat s {};
    if (::stat(QFile::encodeName(path).constData(), &s) != 0)
        return std::nullopt;
    return Identity{s.st_dev, s.st_ino};
}

// Where a write to `path` lands: the links to the file followed (a dangling one too).
QFileInfo landing(const QString& path)
{
    QFileInfo info(path);
    // The system gives up after 40 links; so does this.
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops)
        info = QFileInfo(info.symLinkTarget());
    return info;
}

}  // namespace

DecodedArguments decodedArguments(int argc, const char* const* argv)
{
    DecodedArguments out;
    for (int i = 0; i < argc && argv[i] != nullptr; ++i) {
        const QByteArray bytes(argv[i]);
        const QString text = QFile::decodeName(bytes);
        if (out.undecodable < 0 && QFile::encodeName(text) != bytes)
            out.undecodable = i;
        out.arguments << text;
    }
    return out;
}

QString shownBytes(const QByteArray& bytes)
{
    QString out;
    qsizetype i = 0;
    while (i < bytes.size()) {
        // The shortest piece from i, at most a character's four bytes, that is a whole character.
        qsizetype taken = 0;
        for (qsizetype length = 1; length <= 4 && i + length <= bytes.size() && taken == 0; ++length) {
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString piece = utf8(bytes.mid(i, length));
            if (utf8.hasError())
                break;
            if (!piece.isEmpty()) {
                out += piece;
                taken = length;
            }
        }
        if (taken == 0) {
            out += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(bytes[i]), 2, 16, QLatin1Char('0'));
            taken = 1;
        }
        i += taken;
    }
    return out;
}

bool sameFile(const QString& a, const QString& b)
{
    const QFileInfo first = landing(a);
    const QFileInfo second = landing(b);
    const auto fileA = identity(first.absoluteFilePath());
    const auto fileB = identity(second.absoluteFilePath());
    if (fileA && fileB)
        return *fileA == *fileB;
    // Not both there yet: the same folder, reached by any path, and the same name.
    const auto folderA = identity(first.absolutePath());
    const auto folderB = identity(second.absolutePath());
    if (folderA && folderB)
        return *folderA == *folderB && first.fileName().compare(second.fileName(), Qt::CaseInsensitive) == 0;
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

bool isThisProgram(const QString& path)
{
    const auto program = identity(QStringLiteral("/proc/self/exe"));
    return program && program == identity(path);
}
