// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// The trace's file: a trace longer than a spreadsheet opens is told once.

#include "cli/TraceFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string readAll(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += static_cast<char>(c);
    return text;
}

TEST(TraceFile, ATraceLongerThanASpreadsheetOpensIsToldOnce)
{
    QTemporaryDir dir;
    for (const std::int64_t rows : {TraceFile::SpreadsheetRows - 1, TraceFile::SpreadsheetRows + 200'000}) {
        const QString path = dir.filePath(QStringLiteral("t%1.csv").arg(rows));
        std::FILE* err = std::tmpfile();
        ASSERT_NE(err, nullptr);
        {
            TraceFile file(path, err);
            ASSERT_FALSE(file.open());
            for (std::int64_t i = 0; i < rows; ++i)
                file.trace().row(1, "enter", 1, 1, 1, Zaciatok);
            EXPECT_TRUE(file.commit());
        }
        // The header is a row too: a spreadsheet's last row holds the last step.
        const std::string told = rows < TraceFile::SpreadsheetRows
                                     ? ""
                                     : "bludisko: the trace '" + path.toStdString() +
                                           "' has passed 1048576 rows, more than a spreadsheet opens; --steps or "
                                           "--max-entries make it shorter\n";
        EXPECT_EQ(readAll(err), told) << rows << " rows";
        std::fclose(err);
    }
}

}  // namespace
