// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/TraceFile.h"

TraceFile::TraceFile(const QString& path, std::FILE* err) : file_(path), err_(err) {}

TraceFile::~TraceFile()
{
    if (!done_)
        file_.cancel();
}

std::optional<QString> TraceFile::open()
{
    return file_.open();
}

void TraceFile::write(std::string_view bytes)
{
    if (failed_)
        return;
    if (!file_.write(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
        failed_ = true;
        std::fprintf(err_, "bludisko: %s; the trace is given up, the search goes on\n",
                     file_.error().toLocal8Bit().constData());
        std::fflush(err_);
    }
}

bool TraceFile::commit()
{
    trace_.flush();
    done_ = true;
    if (failed_) {
        file_.cancel();
        return false;
    }
    if (auto problem = file_.commit()) {
        std::fprintf(err_, "bludisko: %s\n", problem->toLocal8Bit().constData());
        std::fflush(err_);
        return false;
    }
    return true;
}
