// Reads what the benchmarks wrote and prints the one table of `make bench`:
// each measured median with its goal and the verdict, as a Markdown table.
// Exits with 1 when a goal is missed, after the whole table.
//
//   bench_report RULES.json GUI.json GUI_SCALE_2.json STARTUP.json
//
// RULES.json, GUI.json and GUI_SCALE_2.json (the repaints again at Qt's scale
// factor 2) are Google Benchmark JSON outputs with repetitions (their
// "median" aggregates are read; the CPU time of the benchmark thread);
// STARTUP.json is written by bench_startup (every sample; medians are taken
// here).

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace
{

// The table goes out through this one stream and appears only when it is flushed at the end, after
// every row has been built.
QTextStream out(stdout);

// Prints to stderr and exits with status 1 at once. Being noreturn lets medianNanoseconds end on a
// call to it after its loop without a return value.
[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "bench_report: %s\n", qPrintable(message));
    std::exit(1);
}

// A file that cannot be opened, is not valid JSON, or holds a top-level array instead of an object
// stops the whole report before any row is printed.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(path));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject())
        fail(QStringLiteral("%1 is not a JSON object: %2").arg(path, error.errorString()));
    return document.object();
}

// The median CPU time (or, with `wallClock`, real time), in nanoseconds, of
// the benchmark whose run name starts with `name` (an "/iterations:N" or
// "/real_time" suffix is allowed).
double medianNanoseconds(const QJsonObject &results, const QString &name, bool wallClock = false)
{
    // A missing "benchmarks" key yields an empty array, so the loop falls through to the failure
    // below. The first matching median entry wins.
    for (const QJsonValue &value : results.value(QStringLiteral("benchmarks")).toArray()) {
        const QJsonObject entry = value.toObject();
        const QString runName = entry.value(QStringLiteral("run_name")).toString();
        // Individual repetitions and the other aggregates (mean, stddev) are skipped; only the
        // entry named "median" counts.
        if (entry.value(QStringLiteral("aggregate_name")).toString() != QStringLiteral("median"))
            continue;
        // Accepts the exact name, any run name that continues with "/iterations:" (so
        // "X/iterations:5/real_time" matches "X"), or the name followed by "/real_time" alone. Any
        // other suffix is a different benchmark, e.g. "BM_RepaintBoard/coloured:1" never matches
        // "BM_RepaintBoard/coloured:0".
        if (runName != name && !runName.startsWith(name + QStringLiteral("/iterations:")) &&
            runName != name + QStringLiteral("/real_time"))
            continue;
        // A benchmark that called SkipWithError still leaves its median entry; this turns it into
        // a failure of the report, carrying the benchmark's own message.
        if (entry.contains(QStringLiteral("error_occurred")))
            fail(QStringLiteral("%1 failed: %2")
                     .arg(name, entry.value(QStringLiteral("error_message")).toString()));
        // Converts the reported unit to nanoseconds: "ms" ×1e6, "us" ×1e3, "s" ×1e9, anything else
        // (nanoseconds) ×1. For example, 2.5 in "ms" becomes 2,500,000.
        const QString unit = entry.value(QStringLiteral("time_unit")).toString();
        const double scale = unit == QStringLiteral("ms")   ? 1e6
                             : unit == QStringLiteral("us") ? 1e3
                             : unit == QStringLiteral("s")  ? 1e9
                                                            : 1.0;
        // A missing time field reads as 0.
        return entry.value(wallClock ? QStringLiteral("real_time") : QStringLiteral("cpu_time"))
                   .toDouble() *
               scale;
    }
    // Reached only when no median entry matched the name, usually because the benchmarks ran
    // without repetitions.
    fail(QStringLiteral("no median of %1 (did it run with repetitions?)").arg(name));
}

// Sorts a copy and takes the middle value, or the mean of the two middle values for an even count:
// {3, 1, 2} gives 2 and {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> values)
{
    if (values.empty())
        fail(QStringLiteral("no samples"));
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Reads the sample array at startup[program][key]. A missing program or key gives an empty array
// and fails here with both names, rather than later inside median(). The values keep the file's
// unit; callers scale them.
double medianOf(const QJsonObject &startup, const QString &program, const QString &key)
{
    std::vector<double> values;
    for (const QJsonValue &value : startup.value(program).toObject().value(key).toArray())
        values.push_back(value.toDouble());
    if (values.empty())
        fail(QStringLiteral("no %1 samples of the %2").arg(key, program));
    return median(values);
}

// Picks the largest unit whose value is at least 1, with one decimal below 100 of that unit and
// none from 100 up. For example, 123,456,789 ns gives "123 ms" and 45,600 ns gives "45.6 µs".
QString duration(double nanoseconds)
{
    if (nanoseconds >= 1e6)
        return QString::number(nanoseconds / 1e6, 'f', nanoseconds >= 1e8 ? 0 : 1) +
               QStringLiteral(" ms");
    if (nanoseconds >= 1e3)
        return QString::number(nanoseconds / 1e3, 'f', nanoseconds >= 1e5 ? 0 : 1) +
               QStringLiteral(" µs");
    return QString::number(nanoseconds, 'f', 1) + QStringLiteral(" ns");
}

// Small CPU times keep their unit, so that a zero reads as such.
QString milliseconds(double nanoseconds)
{
    // Always two decimals in milliseconds, so 0 ns prints "0.00 ms" and 3,000,000 ns prints "3.00
    // ms".
    return QString::number(nanoseconds / 1e6, 'f', 2) + QStringLiteral(" ms");
}

// The input is in KiB: 3072 KiB prints "3.0 MiB".
QString mebibytes(double kibibytes)
{
    return QString::number(kibibytes / 1024.0, 'f', 1) + QStringLiteral(" MiB");
}

// Whether every goal verdict() was asked about is met.
bool everyGoalMet = true;

// Calling this is what records a miss, so only rows that pass their comparison through it can
// change the exit status. Reference and report rows never call it.
QString verdict(bool met)
{
    everyGoalMet = everyGoalMet && met;
    return met ? QStringLiteral("met") : QStringLiteral("**missed**");
}

// The four cells of a table line. An empty goal or verdict prints as a blank padded cell.
struct Row {
    QString name;
    QString median;
    QString goal;
    QString verdict;
};

} // namespace

int main(int argc, char **argv)
{
    // Exactly four paths, in the order that the usage text shows.
    if (argc != 5)
        fail(QStringLiteral(
            "usage: bench_report RULES.json GUI.json GUI_SCALE_2.json STARTUP.json"));
    // All four files are read before any row is built, so an unreadable file fails without a
    // partial table.
    const QJsonObject rules = readJson(QString::fromLocal8Bit(argv[1]));
    const QJsonObject gui = readJson(QString::fromLocal8Bit(argv[2]));
    const QJsonObject guiScale2 = readJson(QString::fromLocal8Bit(argv[3]));
    const QJsonObject startup = readJson(QString::fromLocal8Bit(argv[4]));

    std::vector<Row> rows;
    const QString game = QStringLiteral("game");
    const QString floor = QStringLiteral("floor");

    // A missing "runs" reads as 0 and is printed as such. It is only shown and never checked.
    const int runs = startup.value(QStringLiteral("runs")).toInt();
    // Start-up samples are in milliseconds; ×1e6 brings them to nanoseconds for duration().
    const double gameStart = medianOf(startup, game, QStringLiteral("startup_ms")) * 1e6;
    const double floorStart = medianOf(startup, floor, QStringLiteral("startup_ms")) * 1e6;
    // The goal is relative to the floor program measured in the same session. For example, 330 ms
    // against 300 ms gives 1.100, which is met because the test is ≤. A floor of 0 makes the ratio
    // infinite or NaN, and either is reported as missed.
    const double startRatio = gameStart / floorStart;
    rows.push_back(
        {QStringLiteral("Start-up to both windows shown, palette active, with a history of "
                        "100,000 games (%1 runs)")
             .arg(runs),
         duration(gameStart), QStringLiteral("≤ 1.10 × floor"),
         QStringLiteral("%1 × floor: %2")
             .arg(QString::number(startRatio, 'f', 3), verdict(startRatio <= 1.10))});
    const double resumedStart =
        medianOf(startup, QStringLiteral("resumed"), QStringLiteral("startup_ms")) * 1e6;
    const double resumedRatio = resumedStart / floorStart;
    rows.push_back(
        {QStringLiteral("Start-up with a saved game of seven rows put back (%1 runs)").arg(runs),
         duration(resumedStart), QStringLiteral("≤ 1.10 × floor"),
         QStringLiteral("%1 × floor: %2")
             .arg(QString::number(resumedRatio, 'f', 3), verdict(resumedRatio <= 1.10))});
    const QString largest = QStringLiteral("largest");
    const double largestStart = medianOf(startup, largest, QStringLiteral("startup_ms")) * 1e6;
    const double largestRatio = largestStart / floorStart;
    rows.push_back(
        {QStringLiteral("Start-up on the largest board, 6 pegs, 8 colours, 10 rows (%1 runs)")
             .arg(runs),
         duration(largestStart), QStringLiteral("≤ 1.25 × floor"),
         QStringLiteral("%1 × floor: %2")
             .arg(QString::number(largestRatio, 'f', 3), verdict(largestRatio <= 1.25))});
    // Reference rows carry no goal and call no verdict.
    rows.push_back({QStringLiteral("Start-up of the floor program, same session"),
                    duration(floorStart),
                    {},
                    QStringLiteral("reference")});

    const int frameRuns = startup.value(QStringLiteral("frame_runs")).toInt();
    // Each scale has its own limit: 1.10 at scale 1 and 1.15 at scale 2. The sample key becomes
    // "frame_ms_scale_1" or "frame_ms_scale_2".
    for (const auto &[scale, limit] : {std::pair{1, 1.10}, std::pair{2, 1.15}}) {
        const QString key = QStringLiteral("frame_ms_scale_%1").arg(scale);
        const double gameFrame = medianOf(startup, game, key) * 1e6;
        const double floorFrame = medianOf(startup, floor, key) * 1e6;
        const double frameRatio = gameFrame / floorFrame;
        rows.push_back(
            {QStringLiteral("First settled frame, scale %1 (%2 runs)").arg(scale).arg(frameRuns),
             duration(gameFrame),
             QStringLiteral("≤ %1 × floor").arg(QString::number(limit, 'f', 2)),
             QStringLiteral("%1 × floor: %2")
                 .arg(QString::number(frameRatio, 'f', 3), verdict(frameRatio <= limit))});
        // The largest board is compared against the floor frame of the same scale, with the limit
        // of 1.25 at both scales.
        const double largestFrame = medianOf(startup, largest, key) * 1e6;
        const double largestFrameRatio = largestFrame / floorFrame;
        rows.push_back(
            {QStringLiteral("First settled frame on the largest board, scale %1").arg(scale),
             duration(largestFrame), QStringLiteral("≤ 1.25 × floor"),
             QStringLiteral("%1 × floor: %2")
                 .arg(QString::number(largestFrameRatio, 'f', 3),
                      verdict(largestFrameRatio <= 1.25))});
        rows.push_back(
            {QStringLiteral("First settled frame of the floor program, scale %1").arg(scale),
             duration(floorFrame),
             {},
             QStringLiteral("reference")});
    }

    // RSS samples stay in KiB, unscaled, since mebibytes() expects KiB.
    const double gameRss = medianOf(startup, game, QStringLiteral("rss_kib"));
    const double floorRss = medianOf(startup, floor, QStringLiteral("rss_kib"));
    // The difference is in KiB, so the goal of 3 MiB is 3 × 1024 KiB. The sign is printed apart
    // from the absolute value: a game at 20,480 KiB against a floor at 21,504 KiB reads "floor −
    // 1.0 MiB".
    const double extraRss = gameRss - floorRss;
    rows.push_back({QStringLiteral("Resident memory at that point"), mebibytes(gameRss),
                    QStringLiteral("≤ floor + 3 MiB"),
                    QStringLiteral("floor %1%2: %3")
                        .arg(extraRss < 0 ? QStringLiteral("− ") : QStringLiteral("+ "),
                             mebibytes(std::abs(extraRss)), verdict(extraRss <= 3 * 1024))});
    rows.push_back({QStringLiteral("Resident memory of the floor program"),
                    mebibytes(floorRss),
                    {},
                    QStringLiteral("reference")});

    // These GUI benchmarks run with fixed iteration counts, so their run names carry an
    // "/iterations:N" suffix that the matcher accepts.
    const double move = medianNanoseconds(gui, QStringLiteral("BM_MoveSevenRows/backToBack:0"));
    const double moveBackToBack =
        medianNanoseconds(gui, QStringLiteral("BM_MoveSevenRows/backToBack:1"));
    const double search = medianNanoseconds(gui, QStringLiteral("BM_SearchSevenRows"));
    // CPU time of the Move over CPU time of the search alone. For example, 280 µs against 200 µs
    // gives 1.400, which is met.
    const double moveRatio = move / search;
    rows.push_back({QStringLiteral("Move, seven rows scored, game lost, real views"),
                    duration(move), QStringLiteral("≤ 1.5 × search"),
                    QStringLiteral("%1 × search: %2")
                        .arg(QString::number(moveRatio, 'f', 3), verdict(moveRatio <= 1.5))});
    rows.push_back({QStringLiteral("Search alone, same boards, same state"),
                    duration(search),
                    {},
                    QStringLiteral("reference")});
    // Shown as a ratio to the search only; it never affects the exit status.
    rows.push_back(
        {QStringLiteral("Move, back to back, repaints left pending"),
         duration(moveBackToBack),
         {},
         QStringLiteral("%1 × search").arg(QString::number(moveBackToBack / search, 'f', 2))});

    // Wall-clock ("real_time") is used because the save's cost includes handing the work to
    // another thread.
    const double keep = medianNanoseconds(gui, QStringLiteral("BM_KeepGame"), /*wallClock=*/true);
    rows.push_back({QStringLiteral("Main thread's time per save of the game, seven rows"),
                    duration(keep), QStringLiteral("≤ 1 ms"),
                    QStringLiteral("%1 ms: %2")
                        .arg(QString::number(keep / 1e6, 'f', 3), verdict(keep <= 1e6))});
    const double keyAfterCommit =
        medianNanoseconds(gui, QStringLiteral("BM_KeyAfterCommitSlowDisk"), /*wallClock=*/true);
    // The goal is 50 ms, that is 50e6 ns. This row's last cell is the bare verdict, with no ratio.
    rows.push_back({QStringLiteral("A key right after a commit to its peg on screen, every "
                                   "flush to the disk taking 1 s"),
                    duration(keyAfterCommit), QStringLiteral("≤ 50 ms"),
                    verdict(keyAfterCommit <= 50e6)});
    rows.push_back(
        {QStringLiteral("The save's write itself, on its own thread"),
         duration(medianNanoseconds(gui, QStringLiteral("BM_WriteGameFile"), /*wallClock=*/true)),
         {},
         QStringLiteral("reference")});

    // The same repaint benchmarks are read from the scale-1 and the scale-2 output, each tagged
    // with its scale.
    for (const auto &[results, scale] : {std::pair{&gui, 1}, std::pair{&guiScale2, 2}}) {
        const double coloured =
            medianNanoseconds(*results, QStringLiteral("BM_RepaintBoard/coloured:1"));
        const double empty =
            medianNanoseconds(*results, QStringLiteral("BM_RepaintBoard/coloured:0"));
        // The goal holds at scale 1; scale 2 is reported.
        const auto judged = [&](double nanoseconds) {
            // Only scale 1 reaches verdict(), so a slow repaint at scale 2 is shown but cannot
            // make the report exit with 1.
            return scale == 1 ? QStringLiteral("%1 ms: %2")
                                    .arg(QString::number(nanoseconds / 1e6, 'f', 3),
                                         verdict(nanoseconds <= 1e6))
                              : QStringLiteral("report");
        };
        const QString goal = scale == 1 ? QStringLiteral("≤ 1 ms") : QStringLiteral("report");
        rows.push_back(
            {QStringLiteral("Repaint of the board window, every peg coloured, scale %1").arg(scale),
             duration(coloured), goal, judged(coloured)});
        rows.push_back(
            {QStringLiteral("Repaint of the board window, every peg empty, scale %1").arg(scale),
             duration(empty), goal, judged(empty)});
    }

    // The goal of 100 ms is 1e8 ns.
    const double statistics =
        medianNanoseconds(gui, QStringLiteral("BM_OpenStatistics"), /*wallClock=*/true);
    rows.push_back(
        {QStringLiteral("Statistics window open with its numbers, 100,000 games "
                        "(wall clock)"),
         duration(statistics), QStringLiteral("≤ 100 ms"),
         QStringLiteral("%1 ms: %2")
             .arg(QString::number(statistics / 1e6, 'f', 1), verdict(statistics <= 1e8))});

    // Idle CPU samples are in milliseconds. The goal is strictly below 10 ms (1e7 ns), unlike the
    // ≤ comparisons elsewhere.
    const int idleSeconds = startup.value(QStringLiteral("idle_seconds")).toInt();
    const double gameIdle = medianOf(startup, game, QStringLiteral("idle_cpu_ms")) * 1e6;
    const double floorIdle = medianOf(startup, floor, QStringLiteral("idle_cpu_ms")) * 1e6;
    rows.push_back({QStringLiteral("CPU time over %1 idle seconds").arg(idleSeconds),
                    milliseconds(gameIdle), QStringLiteral("< 10 ms"), verdict(gameIdle < 1e7)});
    rows.push_back({QStringLiteral("CPU time of the floor program, same idle seconds"),
                    milliseconds(floorIdle),
                    {},
                    QStringLiteral("reference")});

    // Rules-only rows are information alone, with empty goal and verdict cells, yet a missing or
    // errored benchmark among them still fails the report.
    rows.push_back({QStringLiteral("Scoring one guess (rules only)"),
                    duration(medianNanoseconds(rules, QStringLiteral("BM_Score"))),
                    {},
                    {}});
    rows.push_back(
        {QStringLiteral("Search, seven rows scored, with replacement (rules only)"),
         duration(medianNanoseconds(rules, QStringLiteral("BM_SearchSevenRows/unique:0"))),
         {},
         {}});
    rows.push_back(
        {QStringLiteral("Search, seven rows scored, without replacement (rules only)"),
         duration(medianNanoseconds(rules, QStringLiteral("BM_SearchSevenRows/unique:1"))),
         {},
         {}});
    rows.push_back(
        {QStringLiteral("Every secret played by Move, with replacement (rules only)"),
         duration(medianNanoseconds(rules, QStringLiteral("BM_SweepEverySecret/unique:0"))),
         {},
         {}});
    rows.push_back(
        {QStringLiteral("Every secret played by Move, without replacement (rules only)"),
         duration(medianNanoseconds(rules, QStringLiteral("BM_SweepEverySecret/unique:1"))),
         {},
         {}});

    // Each variant judges Move against a bare search over every candidate with the same rows, and
    // each gets its own verdict.
    for (const bool unique : {false, true}) {
        const QString variant = unique ? QStringLiteral("without") : QStringLiteral("with");
        const QString arg = unique ? QStringLiteral("/unique:1") : QStringLiteral("/unique:0");
        const double move = medianNanoseconds(rules, QStringLiteral("BM_MoveLargestBoard") + arg);
        const double bare =
            medianNanoseconds(rules, QStringLiteral("BM_BareSearchLargestBoard") + arg);
        const double ratio = move / bare;
        rows.push_back({QStringLiteral("Move, largest board, rows before the win, %1 replacement")
                            .arg(variant),
                        duration(move), QStringLiteral("≤ 1.5 × bare search"),
                        QStringLiteral("%1 × bare search: %2")
                            .arg(QString::number(ratio, 'f', 3), verdict(ratio <= 1.5))});
        rows.push_back({QStringLiteral("Bare search over every candidate, same rows"),
                        duration(bare),
                        {},
                        QStringLiteral("reference")});
    }
    for (const bool unique : {false, true}) {
        // int(unique) gives 0 or 1, so the names read "/unique:0" and "/unique:1", as above.
        const double count = medianNanoseconds(
            rules, QStringLiteral("BM_CountAfterOneRowLargestBoard/unique:%1").arg(int(unique)));
        rows.push_back({QStringLiteral("Secrets still possible after a row, largest board, %1 "
                                       "replacement")
                            .arg(unique ? QStringLiteral("without") : QStringLiteral("with")),
                        duration(count), QStringLiteral("≤ 20 ms"), verdict(count <= 20e6)});
    }
    rows.push_back(
        {QStringLiteral("Secret without repeats, 6 pegs from 6 colours (rules only)"),
         duration(medianNanoseconds(rules, QStringLiteral("BM_DrawUniqueSecretSixFromSix"))),
         {},
         {}});

    // The header takes part in the widths, so no column is narrower than its title.
    const Row header{QStringLiteral("benchmark"), QStringLiteral("median"), QStringLiteral("goal"),
                     QStringLiteral("ratio / verdict")};
    // Widths are QString sizes in UTF-16 units. "µ", "≤", "×" and "−" each count as one unit, so
    // those cells stay aligned.
    qsizetype widths[4] = {header.name.size(), header.median.size(), header.goal.size(),
                           header.verdict.size()};
    for (const Row &row : rows) {
        widths[0] = std::max(widths[0], row.name.size());
        widths[1] = std::max(widths[1], row.median.size());
        widths[2] = std::max(widths[2], row.goal.size());
        widths[3] = std::max(widths[3], row.verdict.size());
    }
    // The median column is right-justified and the other columns left-justified. Longer cells set
    // the widths, so no cell is cut.
    const auto print = [&](const Row &row) {
        out << "| " << row.name.leftJustified(widths[0]) << " | "
            << row.median.rightJustified(widths[1]) << " | " << row.goal.leftJustified(widths[2])
            << " | " << row.verdict.leftJustified(widths[3]) << " |\n";
    };
    print(header);
    // Each run of dashes fills its cell, including the one space of padding on each side. The
    // median column has one dash fewer and ends in ":", which marks that column right-aligned in
    // Markdown.
    out << "|" << QString(widths[0] + 2, u'-') << "|" << QString(widths[1] + 1, u'-') << ":|"
        << QString(widths[2] + 2, u'-') << "|" << QString(widths[3] + 2, u'-') << "|\n";
    for (const Row &row : rows)
        print(row);
    // Flushed before the message on stderr, so that the whole table appears before the failure
    // line.
    out.flush();
    // The exit status is decided only after every row has been printed.
    if (!everyGoalMet) {
        std::fputs("bench_report: a goal was missed\n", stderr);
        return 1;
    }
    return 0;
}
