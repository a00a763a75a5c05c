// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "cli/WholeFile.h"
#include "search/Trace.h"

#include <cstdint>
#include <cstdio>
#include <optional>

// The trace of --trace: rows gathered by a Trace, written to a file that is put
// in place whole when the program ends. The first failed write is told once on
// `err`; the searches go on and the file is left out. So is, once, a trace
// longer than a spreadsheet opens.
class TraceFile final : public TraceOutput {
public:
    TraceFile(const QString& path, std::FILE* err);
    ~TraceFile() override;
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Nothing when the file can be written, else why not.
    std::optional<QString> open();
    Trace& trace() { return trace_; }
    // Writes what is left and puts the file in place; false if it could not be.
    bool commit();

    void write(std::string_view bytes) override;

    // The rows a spreadsheet opens (LibreOffice Calc, Excel), the header included.
    static constexpr std::int64_t SpreadsheetRows = 1'048'576;

private:
    void tellIfLong();

    QString path_;
    WholeFile file_;
    std::FILE* err_;
    bool failed_ = false;
    bool done_ = false;
    bool toldLong_ = false;
    Trace trace_{*this};
};
