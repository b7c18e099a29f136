// The saved game's reader and writer, from the bytes alone: what the writer
// gives back is read as the same game, and a hand-made damaged, foreign or
// later file is refused with its reason.

#include "records/SavedGameFormat.h"
#include "support/FailOnWarnings.h"
#include "support/RecordsTestSupport.h"

#include <QtTest>

using records::PlayedGame;

namespace
{

// Game 0x4d2: secret (1, 2, 3, 4) with replacement, two rows scored, the
// second by Move, two pegs placed.
const QByteArray kGood = "Hueriddle saved game\n"
                         "version 3\n"
                         "game 00000000000004d2\n"
                         "variant with-replacement\n"
                         "secret 1 2 3 4\n"
                         "row 1 1 1 1 1 0 player\n"
                         "row 4 3 2 1 0 4 move\n"
                         "placed 5 0 6 0\n"
                         "state playing\n"
                         "end\n";

// The same game as the second version wrote it, which kept no game id.
const QByteArray kVersion2 = "Hueriddle saved game\n"
                             "version 2\n"
                             "variant with-replacement\n"
                             "secret 1 2 3 4\n"
                             "row 1 1 1 1 1 0 player\n"
                             "row 4 3 2 1 0 4 move\n"
                             "placed 5 0 6 0\n"
                             "state playing\n"
                             "end\n";

// The same game as the first version wrote it, which kept no player.
const QByteArray kVersion1 = "Hueriddle saved game\n"
                             "version 1\n"
                             "variant with-replacement\n"
                             "secret 1 2 3 4\n"
                             "row 1 1 1 1 1 0\n"
                             "row 4 3 2 1 0 4\n"
                             "placed 5 0 6 0\n"
                             "state playing\n"
                             "end\n";

// The same game as the fourth version writes it, with the board size.
const QByteArray kVersion4 = "Hueriddle saved game\n"
                             "version 4\n"
                             "size 4 6 8\n"
                             "game 00000000000004d2\n"
                             "variant with-replacement\n"
                             "secret 1 2 3 4\n"
                             "row 1 1 1 1 1 0 player\n"
                             "row 4 3 2 1 0 4 move\n"
                             "placed 5 0 6 0\n"
                             "state playing\n"
                             "end\n";

// Game 0x10e1 on a board of five pegs, eight colours and ten rows, without
// replacement: secret (8, 1, 2, 7, 3), two rows, the second by Move, two pegs
// placed.
const QByteArray kFivePegs = "Hueriddle saved game\n"
                             "version 4\n"
                             "size 5 8 10\n"
                             "game 00000000000010e1\n"
                             "variant without-replacement\n"
                             "secret 8 1 2 7 3\n"
                             "row 1 2 3 4 5 0 3 player\n"
                             "row 8 1 2 7 4 4 0 move\n"
                             "placed 8 0 0 0 6\n"
                             "state playing\n"
                             "end\n";

// Takes the bytes by value, so the constants stay unchanged. replace changes every occurrence in
// the copy.
QByteArray replaced(QByteArray bytes, const QByteArray &from, const QByteArray &to)
{
    return bytes.replace(from, to);
}

} // namespace

class TestSavedGame : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void readsTheWritersGames_data();
    void readsTheWritersGames();
    void readsAHandWrittenFile_data();
    void readsAHandWrittenFile();
    void writesTheCurrentVersion_data();
    void writesTheCurrentVersion();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void refusesEveryCutOfAGoodFile();
};

// The games cover every variant, state and board from smallest to largest, with rows by Move and
// placed pegs.
void TestSavedGame::readsTheWritersGames_data()
{
    QTest::addColumn<PlayedGame>("game");
    QTest::newRow("new game with replacement") << notation::game("with 6612:");
    QTest::newRow("new game without replacement, pegs placed")
        << notation::game("without 4162: placed 3005");
    QTest::newRow("seven rows scored, a repeated colour placed without replacement")
        << notation::game("without 1234: 4321:04 3412:04 2143:04 5612:02 1563:11 2356:02 6541:02 "
                          "placed 2206");
    QTest::newRow("second row played by Move") << notation::game("with 5521: 1111:10 2222:10m");
    QTest::newRow("won on the third row")
        << notation::game("with won 5521: 1111:10 2222:10 5521:40");
    QTest::newRow("lost after eight rows")
        << notation::game("with lost 4565: 1111:00 2222:00 3333:00 4444:10 5554:12 6545:22 "
                          "5645:13 6455:13");
    QTest::newRow("smallest board, lost after six rows")
        << notation::game("size 3x4x6 with lost 123: 444:00 444:00 444:00 444:00 444:00 444:00m");
    QTest::newRow("smallest board without replacement, pegs placed")
        << notation::game("size 3x4x6 without 412: 123:02m placed 340");
    // The largest file: ten rows of six codes, each with a score and "player".
    QTest::newRow("largest board, lost after ten rows")
        << notation::game("size 6x8x10 with lost 876543: 123456:04 123456:04 123456:04 "
                          "123456:04 123456:04 123456:04 123456:04 123456:04 123456:04 "
                          "123456:04");
    QTest::newRow("largest board without replacement, won on the tenth row")
        << notation::game("size 6x8x10 without won 876543: 123456:04 123456:04 123456:04 "
                          "123456:04 123456:04 123456:04 123456:04 123456:04 123456:04m "
                          "876543:60");
    QTest::newRow("five pegs of eight colours without replacement, pegs placed")
        << notation::game("size 5x8x7 without 81273: 12345:03 81274:40m placed 80006");
    QTest::newRow("five pegs of four colours with replacement")
        << notation::game("size 5x4x8 with won 12341: 11111:20 12341:50");
}

void TestSavedGame::readsTheWritersGames()
{
    QFETCH(PlayedGame, game);
    // Each game is first checked to be consistent, so any failure below lies in writing or
    // reading.
    QCOMPARE(records::consistencyFault(game), std::string());
    const std::string bytes = records::writeSavedGame(game);
    // Every file written must fit in kSavedGameMaxBytes, including the largest board's ten rows.
    QVERIFY(bytes.size() <= records::kSavedGameMaxBytes);
    const records::SavedGameReading reading = records::readSavedGame(bytes);
    QVERIFY2(reading.game.has_value(), reading.reason.c_str());
    QCOMPARE(*reading.game, game);
    // Writing the game that was read must give the same bytes again.
    QCOMPARE(records::writeSavedGame(*reading.game), bytes);
}

void TestSavedGame::readsAHandWrittenFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PlayedGame>("game");
    // The notation carries no id, so 0x4d2 is set by hand to match "game 00000000000004d2" in
    // kGood.
    PlayedGame withId = notation::game("with 1234: 1111:10 4321:04m placed 5060");
    withId.id = 0x4d2;
    QTest::newRow("version 3, with its game id") << kGood << withId;
    // A version 2 file has no game line, so the id stays that of a notation game.
    QTest::newRow("version 2: no game id, the second row by Move")
        << kVersion2 << notation::game("with 1234: 1111:10 4321:04m placed 5060");
    // Version 1 rows name no player, so they are read as the player's, and the second row loses
    // its m.
    QTest::newRow("version 1: every row the player's")
        << kVersion1 << notation::game("with 1234: 1111:10 4321:04 placed 5060");
    QTest::newRow("version 4, the default board") << kVersion4 << withId;
    PlayedGame fivePegs =
        notation::game("size 5x8x10 without 81273: 12345:03 81274:40m placed 80006");
    fivePegs.id = 0x10e1;
    QTest::newRow("version 4, five pegs of eight colours") << kFivePegs << fivePegs;
}

void TestSavedGame::readsAHandWrittenFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(PlayedGame, game);
    const records::SavedGameReading reading = records::readSavedGame(bytes.toStdString());
    QVERIFY2(reading.game.has_value(), reading.reason.c_str());
    QCOMPARE(*reading.game, game);
}

// Whatever version a file was read from, the game is written in the current
// one, with its size.
void TestSavedGame::writesTheCurrentVersion_data()
{
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("version 4, the default board") << kVersion4 << kVersion4;
    QTest::newRow("version 4, five pegs of eight colours") << kFivePegs << kFivePegs;
    // The version 3 file is written as version 4 with "size 4 6 8" added. The rest matches
    // kVersion4.
    QTest::newRow("version 3") << kGood << kVersion4;
    // The id that version 2 did not keep is written as sixteen zeros.
    QTest::newRow("version 2, which kept no game id")
        << kVersion2 << replaced(kVersion4, "game 00000000000004d2", "game 0000000000000000");
}

void TestSavedGame::writesTheCurrentVersion()
{
    QFETCH(QByteArray, read);
    QFETCH(QByteArray, written);
    const records::SavedGameReading reading = records::readSavedGame(read.toStdString());
    QVERIFY2(reading.game.has_value(), reading.reason.c_str());
    QCOMPARE(QByteArray::fromStdString(records::writeSavedGame(*reading.game)), written);
}

void TestSavedGame::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // The reason only has to contain the given words, so a short phrase is enough to match it.
    QTest::newRow("empty file") << QByteArray() << "the file is empty";
    QTest::newRow("cut inside the first line") << QByteArray("Hueriddle sav") << "cut short";
    // Cuts the file before its placed line, so the state and end lines are missing too.
    QTest::newRow("cut after the rows") << kGood.left(kGood.indexOf("placed")) << "cut short";
    // The last line must end with a line feed, otherwise the file counts as cut short.
    QTest::newRow("last line feed missing") << kGood.chopped(1) << "cut short";
    QTest::newRow("later version")
        << replaced(kGood, "version 3", "version 5") << "later version of Hueriddle";
    // The reader stops at a later version number, so the body after it is never parsed.
    QTest::newRow("later version with a format of its own")
        << QByteArray("Hueriddle saved game\nversion 7\n{\"rows\": []}\n")
        << "later version of Hueriddle";
    QTest::newRow("version zero") << replaced(kGood, "version 3", "version 0") << "no version";
    QTest::newRow("version 3 without its game id")
        << replaced(kGood, "game 00000000000004d2\n", "") << "no game id";
    // The game id must be exactly sixteen lowercase hex digits. Fifteen digits or a capital letter
    // are refused.
    QTest::newRow("a game id of fifteen digits")
        << replaced(kGood, "game 00000000000004d2", "game 0000000000004d2") << "no game id";
    QTest::newRow("a game id in capitals")
        << replaced(kGood, "game 00000000000004d2", "game 00000000000004D2") << "no game id";
    // A version 2 file expects the variant line where kGood has its game line, so the line order
    // depends on the version.
    QTest::newRow("a game line in a version 2 file")
        << replaced(kGood, "version 3", "version 2") << "no variant";
    // From version 2 each row must name "player" or "move". A version 1 row must name neither.
    QTest::newRow("a row without who played it")
        << replaced(kGood, "1 0 player\n", "1 0\n") << "not four codes and a score";
    QTest::newRow("a row played by someone else")
        << replaced(kGood, "0 4 move\n", "0 4 robot\n") << "not four codes and a score";
    QTest::newRow("who played a row, in a version 1 file")
        << replaced(kVersion1, "0 4\n", "0 4 move\n") << "not four codes and a score";
    QTest::newRow("foreign program's file")
        << QByteArray("[General]\nHueRiddlesMain=@ByteArray(x)\n") << "not a Hueriddle saved game";
    QTest::newRow("binary garbage")
        << QByteArray("\x00\xff\x13\x37", 4) << "not a Hueriddle saved game";
    // 5000 extra line feeds push the file past its size limit, and the reason given is the size.
    QTest::newRow("far too large") << kGood + QByteArray(5000, '\n') << "too large";
    QTest::newRow("unknown variant")
        << replaced(kGood, "with-replacement", "with-jokers") << "no variant";
    QTest::newRow("secret with a code 7") << replaced(kGood, "secret 1 2 3 4", "secret 1 2 3 7")
                                          << "the secret holds a code outside 1 to 6";
    QTest::newRow("secret of three codes")
        << replaced(kGood, "secret 1 2 3 4", "secret 1 2 3") << "no secret";
    QTest::newRow("repeated secret without replacement")
        << replaced(replaced(kGood, "with-replacement", "without-replacement"), "secret 1 2 3 4",
                    "secret 1 2 3 3")
        << "the secret repeats a colour";
    // 1111 against 1234 scores one black, so "0 0" is refused.
    QTest::newRow("score not the secret's (one digit flipped)")
        << replaced(kGood, "row 1 1 1 1 1 0", "row 1 1 1 1 0 0") << "score is not the secret's";
    // With 4325 the score "0 4" is no longer what the secret gives.
    QTest::newRow("guess changed under its score")
        << replaced(kGood, "row 4 3 2 1 0 4", "row 4 3 2 5 0 4") << "score is not the secret's";
    // Numbers are read strictly: a sign, a leading zero or two blanks make the row unreadable.
    QTest::newRow("negative count")
        << replaced(kGood, "row 1 1 1 1 1 0", "row 1 1 1 1 -1 0") << "not four codes and a score";
    QTest::newRow("leading zero") << replaced(kGood, "row 1 1 1 1 1 0", "row 01 1 1 1 1 0")
                                  << "not four codes and a score";
    QTest::newRow("two blanks") << replaced(kGood, "row 1 1 1 1 1 0", "row 1  1 1 1 1 0")
                                << "not four codes and a score";
    // Carriage returns anywhere refuse the whole file as foreign.
    QTest::newRow("carriage returns")
        << replaced(kGood, "\n", "\r\n") << "not a Hueriddle saved game";
    QTest::newRow("placed code 7")
        << replaced(kGood, "placed 5 0 6 0", "placed 5 0 7 0") << "placed peg holds a code outside";
    // The last row is not a win and fewer than eight rows were played, so the state "over" comes
    // too early.
    QTest::newRow("marked over while playing")
        << replaced(kGood, "state playing", "state over") << "marked over too early";
    QTest::newRow("unknown state")
        << replaced(kGood, "state playing", "state paused") << "no state";
    QTest::newRow("a line after the end") << kGood + "row 1 1 1 1 1 0\nend\n"
                                          << "more lines than a saved game has";
    // A winning row 1 2 3 4 scored "4 0" is put before the first row, so a row follows a win.
    QTest::newRow("row after a win") << replaced(kGood, "row 1 1 1 1 1 0 player\n",
                                                 "row 1 2 3 4 4 0 player\nrow 1 1 1 1 1 0 player\n")
                                     << "a row follows a win";
    // The second row becomes a win, but the state is still playing.
    QTest::newRow("win not marked over")
        << replaced(kGood, "row 4 3 2 1 0 4 move\n", "row 1 2 3 4 4 0 move\n")
        << "over but not marked so";
    // One row plus eight repeats of the replaced row gives nine rows on an eight-row board.
    QByteArray nine = kGood;
    nine.replace("row 4 3 2 1 0 4 move\n", QByteArray("row 5 5 5 5 0 0 move\n").repeated(8));
    QTest::newRow("nine rows") << nine << "more than eight rows";

    // Measured by the size a version 4 file names.
    QTest::newRow("a version later than 4")
        << replaced(kFivePegs, "version 4", "version 5") << "later version of Hueriddle";
    QTest::newRow("version 4 without its size")
        << replaced(kVersion4, "size 4 6 8\n", "") << "no board size";
    QTest::newRow("a size of two numbers")
        << replaced(kFivePegs, "size 5 8 10", "size 5 8") << "no board size";
    // A size line where a version 3 file expects its game id is refused as having no game id.
    QTest::newRow("a size line in a version 3 file")
        << replaced(kVersion4, "version 4", "version 3") << "no game id";
    // The size must come before the game id.
    QTest::newRow("the size after the game id")
        << replaced(kVersion4, "size 4 6 8\ngame 00000000000004d2",
                    "game 00000000000004d2\nsize 4 6 8")
        << "no board size";
    QTest::newRow("nine colours") << replaced(kFivePegs, "size 5 8 10", "size 5 9 10")
                                  << "the board size is outside the limits";
    QTest::newRow("eleven rows") << replaced(kFivePegs, "size 5 8 10", "size 5 8 11")
                                 << "the board size is outside the limits";
    QTest::newRow("seven pegs") << replaced(kFivePegs, "size 5 8 10", "size 7 8 10")
                                << "the board size is outside the limits";
    QTest::newRow("two pegs") << replaced(kFivePegs, "size 5 8 10", "size 2 8 10")
                              << "the board size is outside the limits";
    // A seven-colour board makes the code 8 in the secret "8 1 2 7 3" out of range.
    QTest::newRow("a code above the board's colours")
        << replaced(kFivePegs, "size 5 8 10", "size 5 7 10")
        << "the secret holds a code outside 1 to 7";
    // The secret's five codes do not fit four pegs, so it is refused as no secret.
    QTest::newRow("a secret of more codes than pegs")
        << replaced(kFivePegs, "size 5 8 10", "size 4 8 10") << "no secret";
    // The reason names the board's peg count, five, and not the default four.
    QTest::newRow("a row longer than the pegs")
        << replaced(kFivePegs, "row 1 2 3 4 5 0 3", "row 1 2 3 4 5 6 0 3")
        << "a row is not five codes and a score";
    QTest::newRow("placed pegs fewer than the pegs")
        << replaced(kFivePegs, "placed 8 0 0 0 6", "placed 8 0 0 0") << "no placed pegs";
    // The secret is changed to codes within 4 and the Move row removed. Five codes from four
    // colours must repeat one, yet the reason given is the colour count.
    QTest::newRow("without replacement, fewer colours than pegs")
        << replaced(replaced(replaced(kFivePegs, "size 5 8 10", "size 5 4 10"), "8 1 2 7 3",
                             "4 1 2 3 3"),
                    "row 8 1 2 7 4 4 0 move\n", "")
        << "a game without replacement has fewer colours than pegs";
    // The winning second row becomes six rows, giving seven rows on a six-row board.
    QByteArray sevenRows = replaced(kFivePegs, "size 5 8 10", "size 5 8 6");
    sevenRows.replace("row 8 1 2 7 4 4 0 move\n",
                      QByteArray("row 4 5 6 1 2 0 2 player\n").repeated(6));
    QTest::newRow("seven rows on a board of six") << sevenRows << "more than six rows";
    // Placed pegs are cleared so that pegs placed after the end are not the fault. The "4 0" on
    // five pegs is then only an early "over".
    QTest::newRow("over after four black of five pegs")
        << replaced(replaced(kFivePegs, "state playing", "state over"), "placed 8 0 0 0 6",
                    "placed 0 0 0 0 0")
        << "the game is marked over too early";
    // Five black cannot be scored on four pegs.
    QTest::newRow("five black on four pegs")
        << replaced(kVersion4, "row 4 3 2 1 0 4 move", "row 1 2 3 4 5 0 move")
        << "score is not the secret's";
}

void TestSavedGame::refusesDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const records::SavedGameReading reading = records::readSavedGame(bytes.toStdString());
    QVERIFY(!reading.game.has_value());
    // Only the later-version reason sets laterVersion. Every other refusal leaves it false.
    QVERIFY2(QString::fromStdString(reading.reason).contains(reason), reading.reason.c_str());
    // Only a later version's file is told apart, to be left as it is.
    QCOMPARE(reading.laterVersion, reason == QLatin1String("later version of Hueriddle"));
}

// A write cut at any byte, as a torn write would leave it, is never read as
// a game.
void TestSavedGame::refusesEveryCutOfAGoodFile()
{
    // Every prefix from the empty file up to one byte short is refused, each with a non-empty
    // reason.
    for (qsizetype length = 0; length < kGood.size(); ++length) {
        const records::SavedGameReading reading =
            records::readSavedGame(kGood.left(length).toStdString());
        QVERIFY2(!reading.game.has_value(), qPrintable(QString::number(length)));
        QVERIFY(!reading.reason.empty());
    }
}

QTEST_APPLESS_MAIN(TestSavedGame)
#include "tst_savedgame.moc"
