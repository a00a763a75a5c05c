// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#include "cli/TraceFile.h"

// Rows go from trace_ through write() into file_, so open() has to succeed before the first row
// and commit() comes last. trace_ is declared last, which builds it after file_ and destroys it
// before.
TraceFile::TraceFile(const QString& path, std::FILE* err) : path_(path), file_(path), err_(err) {}

TraceFile::~TraceFile()
{
    if (!done_)
        file_.cancel();
}

std::optional<QString> TraceFile::open()
{
    return file_.open();
}

void TraceFile::tellIfLong()
{
    // The 1 is the header: 1,048,575 rows still fit, one more brings the message.
    if (toldLong_ || failed_ || trace_.rows() + 1 <= SpreadsheetRows)
        return;
    toldLong_ = true;
    std::fprintf(err_,
                 "bludisko: the trace '%s' has passed %lld rows, more than a spreadsheet opens; "
                 "--steps or --max-entries make it shorter\n",
                 path_.toLocal8Bit().constData(), static_cast<long long>(SpreadsheetRows));
    std::fflush(err_);
}

void TraceFile::write(std::string_view bytes)
{
    tellIfLong();
    if (failed_)
        return;
    if (!file_.write(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
        // Stays set: later bytes are dropped, so no file with a gap is put in place.
        failed_ = true;
        std::fprintf(err_, "bludisko: %s; the trace is given up, the search goes on\n",
                     file_.error().toLocal8Bit().constData());
        std::fflush(err_);
    }
}

bool TraceFile::commit()
{
    // The flush may still call write() and fail, so failed_ is read only after it.
    trace_.flush();
    tellIfLong();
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
