#pragma once

// The floor a read is held against: the identical statement with the identical
// parameters in the sqlite3 shell, every row written out as JSON (to /dev/null), in
// the same run as the benchmark. And a reporter that keeps each benchmark's median, so
// that the run can print how far above its floor a read is.
#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct ShellFloor {
    double msPerRun = 0;  // median over the batches
    qsizetype rows = -1;  // what one run returned, to show it was the same work
    QString error;        // empty when measured
};

// A parameter as the shell's `.parameter set` takes it: an SQL literal.
inline QString shellLiteral(const QVariant& value) {
    if (value.isNull()) return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray) {
        QString text = value.toString();
        text.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    return value.toString();
}

// Runs `sql` in the sqlite3 shell over `database`. `parameters` are bound by name:
// "?1", "?2", ... for the anonymous `?` marks, or ":name"; `setup` are statements run
// first (the connection settings the app uses). The shell times one input line, so
// each timed line holds the statement `perLine` times: its timer counts milliseconds,
// and a month of one wallet takes about one.
inline ShellFloor measureShellFloor(const QString& database, QString sql,
                                    const std::vector<std::pair<QString, QVariant>>& parameters,
                                    const QStringList& setup = {}, int perLine = 20, int lines = 7) {
    ShellFloor floor;
    sql = sql.trimmed();
    if (!sql.endsWith(QLatin1Char(';'))) sql += QLatin1Char(';');
    sql.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString script;
    for (const QString& statement : setup) script += statement + QStringLiteral(";\n");
    for (const auto& [name, value] : parameters)
        script += QStringLiteral(".parameter set %1 %2\n").arg(name, shellLiteral(value));
    script += QStringLiteral(".mode json\n");
    // One untimed run whose rows come back, counted below.
    script += sql + QLatin1Char('\n');
    script += QStringLiteral(".output /dev/null\n.timer on\n");
    const QString line = sql.repeated(perLine) + QLatin1Char('\n');
    // The first line warms the page cache, as the benchmark's own first runs do.
    script += line.repeated(lines + 1);

    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), database});
    if (!shell.waitForStarted(10000)) {
        floor.error = QStringLiteral("the sqlite3 shell did not start");
        return floor;
    }
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    if (!shell.waitForFinished(600000) || shell.exitCode() != 0) {
        floor.error = QStringLiteral("the sqlite3 shell failed: ") + QString::fromUtf8(shell.readAllStandardError());
        return floor;
    }
    const QString out = QString::fromUtf8(shell.readAllStandardOutput());
    // The rows are the one JSON array before the first timer line.
    const qsizetype timerAt = out.indexOf(QStringLiteral("Run Time:"));
    const QString rowsText = out.left(timerAt < 0 ? out.size() : timerAt).trimmed();
    floor.rows = rowsText.isEmpty() ? 0 : QJsonDocument::fromJson(rowsText.toUtf8()).array().size();
    std::vector<double> perRun;
    static const QRegularExpression timer(QStringLiteral("Run Time: real ([0-9.]+)"));
    for (auto it = timer.globalMatch(out); it.hasNext();) perRun.push_back(it.next().captured(1).toDouble() * 1000.0 / perLine);
    if (perRun.size() != static_cast<size_t>(lines + 1)) {
        floor.error = QStringLiteral("the sqlite3 shell printed %1 timer lines, not %2").arg(perRun.size()).arg(lines + 1);
        return floor;
    }
    perRun.erase(perRun.begin());
    std::nth_element(perRun.begin(), perRun.begin() + perRun.size() / 2, perRun.end());
    floor.msPerRun = perRun[perRun.size() / 2];
    return floor;
}

// The console report, keeping each benchmark's median real time in milliseconds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name != "median") continue;
            medians_[run.run_name.str()] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1000.0;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median of a benchmark by its name without the aggregate ("BM_X/arg:1/repeats:5"),
    // or a negative number when it did not run.
    double medianMs(const std::string& name) const {
        const auto it = medians_.find(name);
        return it == medians_.end() ? -1 : it->second;
    }

private:
    std::map<std::string, double> medians_;
};

// One line: the read, its floor and how many times the floor it takes.
inline void printAgainstFloor(const char* what, double readMs, const ShellFloor& floor, qsizetype readRows) {
    if (!floor.error.isEmpty()) {
        std::printf("%s: no floor: %s\n", what, qPrintable(floor.error));
        return;
    }
    if (readMs < 0) {
        std::printf("%s: floor %.3f ms (%lld rows); the read did not run\n", what, floor.msPerRun,
                    static_cast<long long>(floor.rows));
        return;
    }
    std::printf("%s: read %.3f ms (%lld rows), sqlite3 shell writing the same rows as JSON %.3f ms (%lld rows): "
                "%.2fx the floor\n",
                what, readMs, static_cast<long long>(readRows), floor.msPerRun, static_cast<long long>(floor.rows),
                readMs / floor.msPerRun);
}
