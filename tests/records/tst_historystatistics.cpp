// The numbers the statistics window shows, worked out from a history: counts,
// streaks, the win rate, the average rows of a win, wins by rows and without
// Move, the last game, and the lines the reading skipped.

#include "records/HistoryLine.h"
#include "records/HistoryStatistics.h"
#include "support/BoardSizeTestSupport.h"
#include "support/FailOnWarnings.h"
#include "support/RecordsTestSupport.h"

#include <QtTest>
#include <string>

using records::HistoryEntry;
using records::HistoryStatistics;
using records::VariantStatistics;

Q_DECLARE_METATYPE(VariantStatistics)

namespace QTest
{
// QCOMPARE prints both sides with this when two VariantStatistics differ. The buffer comes from
// qstrdup, which allocates with new[] as QTest expects, so QTest can free it.
template <> inline char *toString(const VariantStatistics &numbers)
{
    // Joins winsByRows with one blank after each count, and trimmed() drops the last blank. For
    // {2, 0, 1} this prints "2 0 1".
    QString byRows;
    for (std::int64_t wins : numbers.winsByRows)
        byRows += QString::number(wins) + u' ';
    return qstrdup(qPrintable(QStringLiteral("won %1, lost %2, abandoned %3, streak %4, best %5, "
                                             "wins by rows %6, without Move %7")
                                  .arg(numbers.won)
                                  .arg(numbers.lost)
                                  .arg(numbers.abandoned)
                                  .arg(numbers.currentStreak)
                                  .arg(numbers.bestStreak)
                                  .arg(byRows.trimmed())
                                  .arg(numbers.winsWithoutMove)));
}
} // namespace QTest

namespace
{

// The history of `games`, in the game notation, one whole line each.
QByteArray history(const QStringList &games)
{
    // Ends every formatted line with a line feed, so each game here is a whole line. The tests
    // that tear or damage a line start from these bytes.
    QByteArray bytes;
    for (const QString &game : games)
        bytes += QByteArray::fromStdString(
                     records::formatHistoryLine(notation::entry(game.toStdString()))) +
                 '\n';
    return bytes;
}

// Sets the fields in the order of the arguments. A braced winsByRows shorter than rules::kMaxRows
// leaves the later rows zero, so {0, 0, 1} means one win on the third row and none elsewhere.
VariantStatistics numbers(std::int64_t won, std::int64_t lost, std::int64_t abandoned,
                          std::int64_t currentStreak, std::int64_t bestStreak,
                          std::array<std::int64_t, rules::kMaxRows> winsByRows,
                          std::int64_t winsWithoutMove)
{
    VariantStatistics expected;
    expected.won = won;
    expected.lost = lost;
    expected.abandoned = abandoned;
    expected.currentStreak = currentStreak;
    expected.bestStreak = bestStreak;
    expected.winsByRows = winsByRows;
    expected.winsWithoutMove = winsWithoutMove;
    return expected;
}

// The string_view points into the bytes without copying them. That is enough here because the
// QByteArray lives until fromHistory returns.
HistoryStatistics fromBytes(const QByteArray &bytes)
{
    return HistoryStatistics::fromHistory(
        std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// The only row scores 40, so this is a win on the first row.
const char *const kWinOnRow1 = "with won 1234: 1234:40";
// Two rows score 10, then a row scores 40 on the third row.
const char *const kWinOnRow3 = "with won 1234: 1111:10 2222:10 1234:40";
// Eight rows of 5555 score nothing, filling the default board's eight rows.
const char *const kLoss =
    "with lost 1234: 5555:00 5555:00 5555:00 5555:00 5555:00 5555:00 5555:00 5555:00";
const char *const kAbandoned = "with abandoned 1234: 1111:10";
// On the 5x8x10 board, nine missed rows come before 12345:50, a win on the tenth row.
const char *const kWinOnRow10 = "size 5x8x10 with won 12345: 11111:10 11111:10 11111:10 "
                                "11111:10 11111:10 11111:10 11111:10 11111:10 11111:10 12345:50";
// Six rows of 444 fill the 3x4x6 board's six rows without a win.
const char *const kSmallLoss =
    "size 3x4x6 with lost 123: 444:00 444:00 444:00 444:00 444:00 444:00";
// A win on the second row of the 3x4x6 board.
const char *const kSmallWin = "size 3x4x6 with won 123: 124:20 123:30";

// The board of kWinOnRow10.
const rules::BoardSize kFivePegsTenRows{5, 8, 10};
// The board of kSmallLoss and kSmallWin.
const rules::BoardSize kSmallest{3, 4, 6};

// Writes each size as pegs x colours x rows, the form the notation uses, so a failed comparison
// shows readable names.
QStringList sizeNames(const std::vector<rules::BoardSize> &sizes)
{
    QStringList names;
    for (const rules::BoardSize &size : sizes)
        names.append(QStringLiteral("%1x%2x%3").arg(size.pegs).arg(size.colors).arg(size.rows));
    return names;
}

} // namespace

class TestHistoryStatistics : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void numbersOfAVariant_data();
    void numbersOfAVariant();
    void rates_data();
    void rates();
    void readingSkipsWhatIsNoGame_data();
    void readingSkipsWhatIsNoGame();
    void numbersOfASize_data();
    void numbersOfASize();
    void sizesToShow_data();
    void sizesToShow();
    void aGameWrittenTwiceIsCountedOnceInItsSize();
};

// unique false reads the with-replacement numbers and true the without-replacement numbers, as the
// mixed rows show. In the second row, wins on rows 1 and 1, then a loss, then a win on row 3 give
// won 3 and lost 1. The streak is 1 after the loss and the best is 2, with winsByRows {2, 0, 1}.
void TestHistoryStatistics::numbersOfAVariant_data()
{
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<VariantStatistics>("expected");

    QTest::newRow("no game") << QStringList{} << false << VariantStatistics{};
    QTest::newRow("one win on the third row")
        << QStringList{kWinOnRow3} << false << numbers(1, 0, 0, 1, 1, {0, 0, 1}, 1);
    QTest::newRow("a loss ends the streak, the best is kept")
        << QStringList{kWinOnRow1, kWinOnRow1, kLoss, kWinOnRow3} << false
        << numbers(3, 1, 0, 1, 2, {2, 0, 1}, 3);
    QTest::newRow("an abandoned game ends the streak")
        << QStringList{kWinOnRow1, kWinOnRow1, kAbandoned} << false
        << numbers(2, 0, 1, 0, 2, {2}, 2);
    const QStringList mixed{kWinOnRow1,
                            "without lost 6543: 1234:02 1234:02 1234:02 1234:02 "
                            "1234:02 1234:02 1234:02 1234:02",
                            "without abandoned 6543: 1234:02", kWinOnRow3};
    QTest::newRow("games of the other variant do not break a streak")
        << mixed << false << numbers(2, 0, 0, 2, 2, {1, 0, 1}, 2);
    QTest::newRow("the other variant counts its own games")
        << mixed << true << numbers(0, 1, 1, 0, 0, {}, 0);
    QTest::newRow("wins by the rows they took")
        << QStringList{kWinOnRow1, "with won 1234: 1111:10 2222:10 3333:10 1234:40",
                       "with won 1234: 5555:00 5555:00 5555:00 5555:00 5555:00 5555:00 "
                       "5555:00 1234:40",
                       kWinOnRow1}
        << false << numbers(4, 0, 0, 4, 4, {2, 0, 0, 1, 0, 0, 0, 1}, 4);
    // A game with any row marked m does not count without Move. The first game wins on row 3 after
    // a Move row, and the second wins on row 1 by Move. That leaves only kWinOnRow3, so
    // winsWithoutMove is 1 while winsByRows is {1, 0, 2}.
    QTest::newRow("a win with a row by Move is no win without Move")
        << QStringList{"with won 1234: 1111:10 2222:10m 1234:40", "with won 1234: 1234:40m",
                       "with lost 1234: 5555:00 5555:00 5555:00 5555:00 5555:00 5555:00 "
                       "5555:00 5555:00",
                       kWinOnRow3}
        << false << numbers(3, 1, 0, 1, 2, {1, 0, 2}, 1);
    // A win on row 2, an abandoned game, then a win on row 1 by Move. The abandoned game resets
    // the streak, so the current and best streaks are both 1, with winsByRows {1, 1} and one win
    // without Move.
    QTest::newRow("without replacement")
        << QStringList{"without won 1234: 4321:04 1234:40", "without abandoned 6543: 1234:02",
                       "without won 1234: 1234:40m"}
        << true << numbers(2, 0, 1, 1, 1, {1, 1}, 1);
}

// The history read from its bytes counts as adding its games one by one.
void TestHistoryStatistics::numbersOfAVariant()
{
    QFETCH(QStringList, games);
    QFETCH(bool, unique);
    QFETCH(VariantStatistics, expected);

    // Reading the whole history at once and adding the games one by one must give the same
    // numbers. played() must equal won plus lost plus abandoned.
    const HistoryStatistics read = fromBytes(history(games));
    QCOMPARE(read.variant(unique), expected);
    QCOMPARE(read.variant(unique).played(), expected.won + expected.lost + expected.abandoned);

    HistoryStatistics added;
    for (const QString &game : games)
        added.add(notation::entry(game.toStdString()));
    QCOMPARE(added.variant(unique), expected);
    // Adding the entries must leave the same last game as reading their lines.
    QCOMPARE(added.lastGame(), read.lastGame());
}

// The win rate is won over played. The average is the sum of each row number times its wins,
// divided by won. Both are 0 when nothing was played or won, so no division by zero reaches the
// result.
void TestHistoryStatistics::rates_data()
{
    QTest::addColumn<VariantStatistics>("numbers");
    QTest::addColumn<double>("winRate");
    QTest::addColumn<double>("averageWinRows");
    QTest::newRow("before any game") << VariantStatistics{} << 0.0 << 0.0;
    QTest::newRow("lost games only") << numbers(0, 3, 0, 0, 0, {}, 0) << 0.0 << 0.0;
    // 3 won of 4 played gives 0.75, and rows (1 + 3 + 5) / 3 gives 3.
    QTest::newRow("three won of four, on rows 1, 3 and 5")
        << numbers(3, 1, 0, 0, 0, {1, 0, 1, 0, 1}, 0) << 0.75 << 3.0;
    // The abandoned game counts in played, so one win gives 1 / 2. The win on row 4 alone gives an
    // average of 4.
    QTest::newRow("an abandoned game is played")
        << numbers(1, 0, 1, 0, 0, {0, 0, 0, 1}, 0) << 0.5 << 4.0;
    // (1 + 2 + 4) / 3 = 7 / 3, which is not a whole row.
    QTest::newRow("on rows 1, 2 and 4")
        << numbers(3, 0, 0, 0, 0, {1, 1, 0, 1}, 0) << 1.0 << 7.0 / 3.0;
}

void TestHistoryStatistics::rates()
{
    QFETCH(VariantStatistics, numbers);
    QFETCH(double, winRate);
    QFETCH(double, averageWinRows);
    QCOMPARE(numbers.winRate(), winRate);
    QCOMPARE(numbers.averageWinRows(), averageWinRows);
}

// played sums both variants, since the skipped lines are counted over the whole file and not per
// variant.
void TestHistoryStatistics::readingSkipsWhatIsNoGame_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("played");
    QTest::addColumn<qint64>("unreadable");
    QTest::addColumn<qint64>("laterVersion");
    QTest::addColumn<QString>("lastGame");

    const QString first = QStringLiteral("at 1765418400 with won 1234: 1234:40");
    const QString second = QStringLiteral("at 1765418500 without abandoned 6543: 1234:02");
    const QString third = QStringLiteral("at 1765418600 with won 1234: 1111:10 1234:40");
    QTest::newRow("an empty file") << QByteArray() << 0LL << 0LL << 0LL << QString();
    QTest::newRow("the last game is the last line, of either variant")
        << history({first, second}) << 2LL << 0LL << 0LL << second;
    // The misspelt variant and the foreign "[General]" line are both unreadable, so unreadable is
    // 2. The line of another version's form counts only in laterVersion. The games around these
    // lines are still read, so the last game is third.
    QTest::newRow("damaged, foreign and later lines are counted, not played")
        << history({first}) + history({second}).replace("without", "wihtout") + "[General]\n" +
               "hueriddle 4 1765418400 a line of a later version\n" + history({third})
        << 2LL << 2LL << 1LL << third;
    // The third line, cut to 30 bytes with no line feed, is neither played nor unreadable, so
    // second stays the last game.
    QTest::newRow("a torn last line is neither a game nor unreadable")
        << history({first, second}) + history({third}).left(30) << 2LL << 0LL << 0LL << second;
    // A later version's line does not replace the last game, so first remains it.
    QTest::newRow("a later version's line last")
        << history({first}) + "hueriddle 4 whatever it writes\n"
        << 1LL << 0LL << 1LL << first;
    // Blank lines count in neither played nor unreadable.
    QTest::newRow("empty lines are nothing") << QByteArray("\n\n") + history({first}) + "\n"
                                             << 1LL << 0LL << 0LL << first;
}

void TestHistoryStatistics::readingSkipsWhatIsNoGame()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, played);
    QFETCH(qint64, unreadable);
    QFETCH(qint64, laterVersion);
    QFETCH(QString, lastGame);

    const HistoryStatistics statistics = fromBytes(bytes);
    QCOMPARE(statistics.variant(false).played() + statistics.variant(true).played(), played);
    QCOMPARE(statistics.unreadableLines(), unreadable);
    QCOMPARE(statistics.laterVersionLines(), laterVersion);
    // An empty lastGame in the data means no game was read, and lastGame() must then be empty.
    if (lastGame.isEmpty())
        QVERIFY(!statistics.lastGame());
    else
        QCOMPARE(statistics.lastGame(), std::optional(notation::entry(lastGame.toStdString())));
}

// The games of both sizes alternate in twoSizes. The default board's games (row 1 win, loss, row 3
// win) give won 2, lost 1, a streak of 1 and a best of 1.
void TestHistoryStatistics::numbersOfASize_data()
{
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<rules::BoardSize>("size");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<VariantStatistics>("expected");

    const QStringList twoSizes{kWinOnRow1,  kWinOnRow10, kLoss,     kSmallWin,
                               kWinOnRow10, kSmallLoss,  kWinOnRow3};
    QTest::newRow("two sizes apart: the default board's games")
        << twoSizes << rules::kDefaultBoardSize << false << numbers(2, 1, 0, 1, 1, {1, 0, 1}, 2);
    // The two tenth-row wins are separated by games of other sizes, yet the streak is 2. Only a
    // game of the same size ends a streak.
    QTest::newRow("two sizes apart: wins on the tenth row")
        << twoSizes << kFivePegsTenRows << false
        << numbers(2, 0, 0, 2, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 2);
    // kSmallWin before kSmallLoss: won 1 and lost 1, the streak ends at 0, and the best stays 1.
    QTest::newRow("two sizes apart: the smallest board's games")
        << twoSizes << kSmallest << false << numbers(1, 1, 0, 0, 1, {0, 1}, 1);
    // A size that has no games reads as all zeros.
    QTest::newRow("a size of which no game was played")
        << twoSizes << rules::kLargestBoardSize << false << VariantStatistics{};
    // With unique true only the without-replacement game counts. It wins on row 2 after a Move
    // row, so winsWithoutMove is 0.
    QTest::newRow("each size keeps its variants apart")
        << QStringList{kSmallWin, "size 3x4x6 without won 412: 123:02m 412:30"} << kSmallest << true
        << numbers(1, 0, 0, 1, 1, {0, 1}, 0);
}

// A game counts in its own size only: another size's games neither add to the
// numbers nor end a streak.
void TestHistoryStatistics::numbersOfASize()
{
    QFETCH(QStringList, games);
    QFETCH(rules::BoardSize, size);
    QFETCH(bool, unique);
    QFETCH(VariantStatistics, expected);

    QCOMPARE(fromBytes(history(games)).variant(unique, size), expected);
    HistoryStatistics added;
    for (const QString &game : games)
        added.add(notation::entry(game.toStdString()));
    QCOMPARE(added.variant(unique, size), expected);
}

// The default 4x6x8 board comes first whether or not it was played. The other sizes follow once
// each, ordered by pegs, then colours, then rows, whatever the order of play.
void TestHistoryStatistics::sizesToShow_data()
{
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<QStringList>("sizes");
    QTest::newRow("no game: the default board alone") << QStringList{} << QStringList{"4x6x8"};
    QTest::newRow("the default board first, when it was not played first")
        << QStringList{kWinOnRow10, kWinOnRow1} << QStringList{"4x6x8", "5x8x10"};
    QTest::newRow("the default board first, when it was not played at all")
        << QStringList{kSmallLoss} << QStringList{"4x6x8", "3x4x6"};
    QTest::newRow("the others by pegs, colours and rows, each once")
        << QStringList{"size 6x8x10 with won 123456: 123456:60",
                       kWinOnRow10,
                       "size 5x8x7 without won 12345: 12345:50",
                       kSmallLoss,
                       "size 5x7x10 with won 12345: 12345:50",
                       kWinOnRow1,
                       kSmallWin,
                       "size 5x8x10 without won 12345: 12345:50"}
        << QStringList{"4x6x8", "3x4x6", "5x7x10", "5x8x7", "5x8x10", "6x8x10"};
}

void TestHistoryStatistics::sizesToShow()
{
    QFETCH(QStringList, games);
    QFETCH(QStringList, sizes);
    QCOMPARE(sizeNames(fromBytes(history(games)).sizes()), sizes);
    HistoryStatistics added;
    for (const QString &game : games)
        added.add(notation::entry(game.toStdString()));
    QCOMPARE(sizeNames(added.sizes()), sizes);
}

// A game whose line was written again is counted once, on a board of any
// size, whether read from the file or added after it.
void TestHistoryStatistics::aGameWrittenTwiceIsCountedOnceInItsSize()
{
    // Each notation entry gets its own id here, 7 and 8, because a repeat is recognised by the
    // game id.
    HistoryEntry large = notation::entry(kWinOnRow10);
    large.game.id = 7;
    HistoryEntry small = notation::entry(kSmallLoss);
    small.game.id = 8;
    // The large game's line appears twice, with the small game between the two copies.
    const std::string twice = records::formatHistoryLine(large) + "\n" +
                              records::formatHistoryLine(small) + "\n" +
                              records::formatHistoryLine(large) + "\n";
    HistoryStatistics statistics = HistoryStatistics::fromHistory(twice);
    // The large game is counted once, although its line was read twice.
    QCOMPARE(statistics.variant(false, kFivePegsTenRows).won, std::int64_t(1));
    QCOMPARE(statistics.variant(false, kSmallest).lost, std::int64_t(1));
    // Adding an entry whose id was already read from the file does not count it again, so played
    // stays 1.
    statistics.add(small);
    QCOMPARE(statistics.variant(false, kSmallest).played(), std::int64_t(1));
    QVERIFY(statistics.counted(7));
}

QTEST_APPLESS_MAIN(TestHistoryStatistics)
#include "tst_historystatistics.moc"
