// SPDX-FileCopyrightText: The Bludisko developers
//
// SPDX-License-Identifier: MIT

// SIGTERM, SIGHUP and SIGINT sent to a running program, as a logout, a
// shutdown or Ctrl+C send them: the search stops, the trace is written whole
// and the exit status tells the signal. The window runs on the offscreen
// platform (signal_session: the program's session with a search started).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <algorithm>
#include <csignal>
#include <string>

namespace {

struct Session {
    const char* name;
    int signal;
    QStringList arguments;  // besides the trace
    QByteArray search;      // SIGNAL_SESSION_SEARCH
    QByteArray waitFor;     // the line after which the signal is sent
    QByteArray lastEvent;   // the trace's last row's event
};

void PrintTo(const Session& s, std::ostream* os)
{
    *os << s.name;
}

QProcessEnvironment environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#ifdef BLUDISKO_LSAN_SUPPRESSIONS
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               QStringLiteral("suppressions=" BLUDISKO_LSAN_SUPPRESSIONS ":print_suppressions=0"));
#endif
    return env;
}

// The trace's rows, the header first; fails unless the file ends with a whole row.
QList<QByteArray> rowsOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith('\n')) << "the last row is cut";
    QList<QByteArray> rows = bytes.split('\n');
    rows.removeLast();
    EXPECT_FALSE(rows.isEmpty());
    if (!rows.isEmpty()) {
        EXPECT_EQ(rows.first(), "search,step,event,row,column,depth,move");
    }
    return rows;
}

QStringList filesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class SignalToTheWindow : public ::testing::TestWithParam<Session> {};

TEST_P(SignalToTheWindow, StopsTheSearchWritesTheTraceWholeAndExitsWithTheSignal)
{
    const Session& s = GetParam();
    QTemporaryDir dir;
    const QString trace = dir.filePath(QStringLiteral("t.csv"));
    QProcessEnvironment env = environment();
    env.insert(QStringLiteral("SIGNAL_SESSION_SEARCH"), QString::fromLatin1(s.search));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });  // never outlives the test
    p.start(QStringLiteral(SIGNAL_SESSION_BINARY), QStringList{"--draw", "--trace", trace} + s.arguments);
    QByteArray out;
    while (!out.contains(s.waitFor + '\n') && p.state() != QProcess::NotRunning && p.waitForReadyRead(60'000))
        out += p.readAllStandardOutput();
    ASSERT_TRUE(out.contains(s.waitFor + '\n')) << out.toStdString() << p.readAllStandardError().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), s.signal), 0);
    ASSERT_TRUE(p.waitForFinished(60'000)) << "the program did not end";

    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "killed by the signal";
    EXPECT_EQ(p.exitCode(), 128 + s.signal);
    EXPECT_EQ(p.readAllStandardError().indexOf("bludisko:"), -1) << "the program complained";
    EXPECT_EQ(filesIn(dir), QStringList{"t.csv"}) << "a temporary file is left";
    const QList<QByteArray> rows = rowsOf(trace);
    ASSERT_GT(rows.size(), 2);
    EXPECT_EQ(rows[1], "1,1,enter,1,1,1,");
    EXPECT_EQ(rows.last().split(',').value(2), s.lastEvent) << rows.last().toStdString();
    if (s.lastEvent == "back") {
        EXPECT_EQ(rows.last().split(',').mid(3), (QList<QByteArray>{"1", "1", "1", ""})) << "unwound to the start";
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalToTheWindow,
                         ::testing::Values(
                             // Out of reach: the search would run for hours; the signal comes in the slider's delay.
                             Session{"TermDuringANumberedSearch",
                                     SIGTERM,
                                     {"--seed", "1", "--size", "20", "--walls", "150"},
                                     "numbered",
                                     "searching",
                                     "back"},
                             Session{"HupDuringAPathSearch",
                                     SIGHUP,
                                     {"--seed", "1", "--size", "20", "--walls", "150"},
                                     "path",
                                     "searching",
                                     "back"},
                             // Found: the box "Mám" waits for a user who is not there.
                             Session{"IntWhileTheFoundBoxWaits",
                                     SIGINT,
                                     {"--seed", "42", "--size", "12", "--walls", "90", "--speed", "0"},
                                     "path",
                                     "box",
                                     "found"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SignalToAnExport, StopsTheSearchWritesTheTraceWholeAndNoPicture)
{
    QTemporaryDir dir;
    QProcess p;
    p.setProcessEnvironment(environment());
    // The export writes rows until the signal comes: should this test die first (a time-out's kill), the
    // program dies with it, and the entry limit bounds the file (about 2 GB) in any case.
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    p.start(QStringLiteral(BLUDISKO_BINARY),
            {"--export", dir.filePath("m.png"), "--trace", dir.filePath("t.csv"), "--seed", "1", "--size", "20",
             "--walls", "150", "--search", "numbered", "--max-entries", "30000000"});
    // The trace says, once, that it has grown past what a spreadsheet opens:
    // the search is running, its signals caught.
    const QByteArray tooLong = "bludisko: the trace '" + dir.filePath("t.csv").toLocal8Bit() +
                               "' has passed 1048576 rows, more than a spreadsheet opens; --steps or --max-entries "
                               "make it shorter\n";
    QByteArray err;
    p.setReadChannel(QProcess::StandardError);
    while (!err.contains(tooLong) && p.state() != QProcess::NotRunning && p.waitForReadyRead(60'000))
        err += p.readAllStandardError();
    ASSERT_TRUE(err.contains(tooLong)) << err.toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGTERM), 0);
    ASSERT_TRUE(p.waitForFinished(60'000)) << "the program did not end";
    err += p.readAllStandardError();

    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "killed by the signal";
    EXPECT_EQ(p.exitCode(), 128 + SIGTERM);
    const QString told = QString::fromLocal8Bit(err.mid(tooLong.size()));
    EXPECT_TRUE(err.startsWith(tooLong)) << err.toStdString();
    EXPECT_TRUE(
        QRegularExpression(
            QStringLiteral("^bludisko: stopped by signal SIGTERM after [0-9]+ entries; no picture is written\n$"))
            .match(told)
            .hasMatch())
        << told.toStdString();
    EXPECT_EQ(filesIn(dir), QStringList{"t.csv"}) << "no picture and no temporary file";
    const QList<QByteArray> rows = rowsOf(dir.filePath("t.csv"));
    ASSERT_GT(rows.size(), 2);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const QByteArray& row) { return row.contains(",stop,"); }), 1);
    EXPECT_EQ(rows.last().split(',').mid(2), (QList<QByteArray>{"back", "1", "1", "1", ""})) << "unwound to the start";
}

}  // namespace
