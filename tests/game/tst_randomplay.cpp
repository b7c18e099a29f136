// Thousands of random player actions on the real controller and views, each
// followed by a comparison with a model of the game built on the window-free
// rules. A failure names the seed; HUERIDDLE_RANDOM_SEED=<seed> replays it.

#include "BoardFixture.h"
#include "rules/CandidateSearch.h"
#include "rules/ColorCode.h"
#include "rules/Scoring.h"
#include "support/FailOnWarnings.h"
#include "support/RulesTestSupport.h"
#include "support/TestSeed.h"
#include "views/ColorCodes.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QRandomGenerator>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <optional>

using rules::Combination;

namespace
{

// A board peg whose drags are captured instead of run, so a drag from any peg
// of the board can be dropped where the test chooses.
class CapturingPeg : public DestinationPeg
{
public:
    using DestinationPeg::DestinationPeg;
    // Owns the mime data of the last drag that any CapturingPeg started. It is static so the test
    // can reach it without holding the peg. dragFromBoard resets it first, so null afterwards
    // means no drag began.
    static inline std::unique_ptr<QMimeData> captured;

protected:
    // Takes ownership of the mime data instead of running a drag loop, so the test decides where
    // the drag ends. The image and hot spot are ignored.
    void execDrag(QMimeData *mimeData, const QImage &, QPoint) override
    {
        captured.reset(mimeData);
    }
};

// What a player or another program may drop: the six colours, in RGB and in
// other models, and a spread of colours the board must refuse.
QColor randomDropColor(QRandomGenerator &random)
{
    // Draws from 13 outcomes. Cases 0 to 7 each come up 1 time in 13. The default covers 8 to 12,
    // so 5 times in 13 the drop is one of the board's own colours. Cases 3, 4, 5 and 7 are reds
    // built in other ways: half transparent, darker, given in HSV, and HSV with a lower value.
    // drop() converts each to RGB before judging it.
    switch (random.bounded(13)) {
    case 0:
        return Qt::black;
    case 1:
        return Qt::white;
    case 2:
        return QColor::fromRgbF(0.5f, 0.5f, 0.5f);
    case 3:
        return QColor::fromRgbF(1.0f, 0.0f, 0.0f, 0.5f);
    case 4:
        return QColor::fromRgbF(0.5f, 0.0f, 0.0f);
    case 5:
        return QColor::fromHsvF(0.0f, 1.0f, 1.0f);
    case 6:
        return QColor::fromRgbF(float(random.generateDouble()), float(random.generateDouble()),
                                float(random.generateDouble()));
    case 7:
        return QColor::fromHsvF(0.0f, 1.0f, 0.9f);
    default:
        // bounded(1, 7) yields 1 to 6, so only codes of the six-colour board are drawn here.
        return ColorCodes::colorOfCode(static_cast<std::int32_t>(random.bounded(1, 7)));
    }
}

// The expected game state. Rows hold codes, with 0 for an empty peg. Play starts at row 7 and
// moves down one row per scored guess, so the rows above currentRow are the scored ones.
struct Model {
    Combination secret{};
    std::array<Combination, rules::kRows> rows{};
    std::array<rules::Score, rules::kRows> scores{};
    // 7 is the first row played. After a scored guess on row 0 this becomes -1, which ends the
    // game.
    int currentRow = 7;
    bool done = false;
    bool unique = false;
};

} // namespace

class TestRandomPlay : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void randomActionsKeepTheGameSound();

private:
    void newGame(bool unique);
    void drop(int row, int position, QMimeData &mimeData, Qt::DropActions actions);
    void dragFromBoard(int fromRow, int fromPosition, int toRow, int toPosition);
    void commit();
    void move();
    void checkAgainstModel(const char *action);
    std::optional<QString> expectedCommitAlert() const;
    void applyScoredRow(const Combination &guess);

    quint32 m_seed = 0;
    std::unique_ptr<BoardFixture> m_fixture;
    Model m_model;
    // Kept as a member so cleanup() can name the action a failure happened at.
    int m_action = 0;
};

void TestRandomPlay::initTestCase()
{
    m_seed = static_cast<quint32>(testSeed("tst_randomplay", "HUERIDDLE_RANDOM_SEED"));
}

void TestRandomPlay::cleanup()
{
    // cleanup() runs after the test function. On failure it prints both the action index and the
    // seed needed to replay the run.
    if (QTest::currentTestFailed())
        qWarning("failed after action %d; replay with HUERIDDLE_RANDOM_SEED=%u", m_action, m_seed);
}

void TestRandomPlay::newGame(bool unique)
{
    // The model resets to an empty board, so every row is empty and row 7 is active. Its secret is
    // copied from the controller, because the controller chooses the secret.
    m_fixture->controller.newGameUnique(unique);
    m_model = Model{};
    m_model.secret = m_fixture->controller.combo;
    m_model.unique = unique;
}

void TestRandomPlay::drop(int row, int position, QMimeData &mimeData, Qt::DropActions actions)
{
    // The verdict compared with the model is whether the peg accepts the drag enter. The drop is
    // delivered only after an accepted enter, as Qt's drag handling does.
    DestinationPeg *peg = m_fixture->controller.pegs[row][position];
    const QPoint centre(24, 24);
    QDragEnterEvent enter(centre, actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(peg, &enter);
    const bool acceptedOnEntry = enter.isAccepted();
    // The drop event is built even when it will not be sent, so there is one object to check when
    // acceptance is expected.
    QDropEvent dropEvent(QPointF(centre), actions, &mimeData, Qt::LeftButton, Qt::NoModifier);
    if (acceptedOnEntry)
        QCoreApplication::sendEvent(peg, &dropEvent);

    // A colour is playable only if it is valid, the rules accept its RGB components, and its code
    // is within the colours of the board size. Text-only mime data is never playable.
    bool playable = false;
    if (mimeData.hasColor()) {
        // Judged once converted to RGB, whatever the model it came in.
        const QColor color = qvariant_cast<QColor>(mimeData.colorData()).toRgb();
        float r = 0, g = 0, b = 0, a = 0;
        color.getRgbF(&r, &g, &b, &a);
        playable =
            color.isValid() && rules::isPlayableColor(r, g, b, a) &&
            rules::codeOfComponents(r, g, b) <= rules::lastCode(m_fixture->controller.boardSize);
    }
    // Example: a playable colour dropped on the active row with only Qt::MoveAction must be
    // refused, because CopyAction is missing. Any drop after the game ends, or on another row,
    // must also be refused.
    const bool expectAccepted =
        !m_model.done && row == m_model.currentRow && playable && (actions & Qt::CopyAction);
    QCOMPARE(acceptedOnEntry, expectAccepted);
    if (expectAccepted) {
        QVERIFY(dropEvent.isAccepted());
        const QColor color = qvariant_cast<QColor>(mimeData.colorData());
        // The code is taken from the colour as dropped, not from its RGB conversion.
        m_model.rows[row][position] = ColorCodes::codeOfColor(color);
    }
}

void TestRandomPlay::dragFromBoard(int fromRow, int fromPosition, int toRow, int toPosition)
{
    DestinationPeg *source = m_fixture->controller.pegs[fromRow][fromPosition];
    const QColor before = source->color();
    CapturingPeg::captured.reset();
    // A press and release on the peg is what starts its drag here. CapturingPeg stores the mime
    // data instead of running the drag.
    QTest::mousePress(source, Qt::LeftButton, Qt::NoModifier, QPoint(24, 24));
    QTest::mouseRelease(source, Qt::LeftButton, Qt::NoModifier, QPoint(24, 24));
    // Dragging must copy, not move: the source peg keeps its colour.
    QCOMPARE(source->color(), before);
    // A drag starts exactly when the source peg shows a colour. An empty peg starts none, and
    // nothing is dropped.
    QCOMPARE(CapturingPeg::captured != nullptr, before.isValid());
    if (CapturingPeg::captured)
        drop(toRow, toPosition, *CapturingPeg::captured, Qt::CopyAction);
}

// Blanks are checked before repeats. So a row with both an empty peg and a repeated colour expects
// only the "All four colors" message.
std::optional<QString> TestRandomPlay::expectedCommitAlert() const
{
    const Combination &row = m_model.rows[m_model.currentRow];
    for (std::int32_t code : row)
        if (code == 0)
            return QStringLiteral("All four colors must be set.");
    if (m_model.unique && rules::hasRepeatedCode(row))
        return QStringLiteral("No double colors, please.");
    return std::nullopt;
}

// Stores the guess, scores it against the secret and moves up to the next row. Example: a
// non-winning guess on row 0 leaves currentRow at -1, and done becomes true.
void TestRandomPlay::applyScoredRow(const Combination &guess)
{
    const int row = m_model.currentRow;
    m_model.rows[row] = guess;
    m_model.scores[row] = rules::score(m_model.secret, guess);
    --m_model.currentRow;
    m_model.done = m_model.scores[row].black == 4 || m_model.currentRow < 0;
}

void TestRandomPlay::commit()
{
    RecordingController &controller = m_fixture->controller;
    controller.alerts.clear();
    controller.commit();
    // After the game has ended, a commit must raise no alert and change nothing, so the model is
    // left as it is.
    if (m_model.done) {
        QVERIFY(controller.alerts.empty());
        return;
    }
    if (const std::optional<QString> refusal = expectedCommitAlert()) {
        QCOMPARE(controller.alerts.size(), std::size_t{1});
        QCOMPARE(controller.alerts[0].message, *refusal);
        return;
    }
    const int row = m_model.currentRow;
    applyScoredRow(m_model.rows[row]);
    // A successful commit raises exactly one alert if it ended the game, by a win or by using the
    // last row. Otherwise it raises none.
    QCOMPARE(controller.alerts.size(), std::size_t{m_model.done ? 1u : 0u});
}

void TestRandomPlay::move()
{
    RecordingController &controller = m_fixture->controller;
    controller.alerts.clear();
    // The controller fills the active row itself. The model predicts that guess as the first
    // candidate agreeing with every scored row, and it replaces whatever pegs were placed on that
    // row.
    controller.move();
    if (m_model.done) {
        QVERIFY(controller.alerts.empty());
        return;
    }
    std::vector<rules::ScoredRow> scored;
    // Scored rows are gathered from row 7 down to the row just below the active one, in play
    // order.
    for (int row = 7; row > m_model.currentRow; --row)
        scored.push_back({m_model.rows[row], m_model.scores[row]});
    applyScoredRow(rules::firstAgreeingCandidate(scored, m_model.unique));
    QCOMPARE(controller.alerts.size(), std::size_t{m_model.done ? 1u : 0u});
}

void TestRandomPlay::checkAgainstModel(const char *action)
{
    const RecordingController &controller = m_fixture->controller;
    const QByteArray where =
        QByteArray("after action ") + QByteArray::number(m_action) + " (" + action + ")";
    QVERIFY2(controller.combo == m_model.secret, where);
    QVERIFY2(controller.currentRow == m_model.currentRow, where);
    QVERIFY2(controller.done == m_model.done, where);
    QVERIFY2(controller.unique == m_model.unique, where);
    // The secret must hold codes 1 to 6 whatever happened, with no repeat in unique games.
    for (std::int32_t code : controller.combo)
        QVERIFY2(code >= 1 && code <= 6, where);
    if (controller.unique)
        QVERIFY2(!rules::hasRepeatedCode(controller.combo), where);

    for (int row = 0; row < rules::kRows; ++row) {
        QVERIFY2(m_fixture->rowCodes(row) == m_model.rows[row],
                 where + " row " + QByteArray::number(row));
        const rules::Score shown = m_fixture->rowScore(row);
        QVERIFY2(shown == m_model.scores[row], where);
        // Scored rows are also rescored from the pegs shown, so the displayed score is checked
        // against the rules and not only against the model.
        const bool scored = row > controller.currentRow;
        if (scored)
            QVERIFY2(shown == rules::score(controller.combo, m_fixture->rowCodes(row)), where);
        const bool active = !controller.done && row == controller.currentRow;
        QVERIFY2(active ? m_fixture->rowActive(row) : m_fixture->rowInactive(row), where);
        // Rows not yet reached must show no pegs and a zero score while the game runs.
        if (!controller.done && row < controller.currentRow) {
            QVERIFY2(m_fixture->rowCodes(row) == (Combination{0, 0, 0, 0}), where);
            QVERIFY2(shown == (rules::Score{0, 0}), where);
        }
    }
    for (int position = 0; position < rules::kPositions; ++position) {
        const std::int32_t shown = controller.sol[position]->cvalue();
        // The solution pegs stay blank (0) until the game ends, then show the secret.
        QVERIFY2(shown == (controller.done ? controller.combo[position] : 0), where);
    }
}

void TestRandomPlay::randomActionsKeepTheGameSound()
{
    // The same seed drives every random choice of the test. srand48 also seeds the C library's
    // drand48 sequence, so code drawing from it replays with the seed too.
    QRandomGenerator random(m_seed);
    srand48(static_cast<long>(m_seed));
    // The fixture builds every board peg as a CapturingPeg, so any peg's drag can be captured and
    // redirected.
    m_fixture = std::make_unique<BoardFixture>(
        [](QPointF lowerLeft, QWidget *parent) { return new CapturingPeg(lowerLeft, parent); });
    newGame(false);

    const int actionCount = 20000;
    int gamesEnded = 0;
    QElapsedTimer clock;
    clock.start();
    // The run stops after 20000 actions or one minute of wall time, whichever comes first.
    for (m_action = 0; m_action < actionCount && clock.elapsed() < 60'000; ++m_action) {
        const bool wasDone = m_model.done;
        const int row = static_cast<int>(random.bounded(rules::kRows));
        const int position = static_cast<int>(random.bounded(rules::kPositions));
        // Drops mostly aim at the active row, so games get played to the end.
        const int aimedRow =
            (random.bounded(4) != 0 && m_model.currentRow >= 0) ? m_model.currentRow : row;
        const char *name = nullptr;
        // Of 20 outcomes: new game 1, move 2, commit 3, drag 3, drop without copy 1, text 1, and
        // plain drop the remaining 9 (cases 11 to 19).
        switch (random.bounded(20)) {
        case 0:
            name = "new game";
            // Half the new games are unique, with no repeated colours.
            newGame(random.bounded(2) == 1);
            break;
        case 1:
        case 2:
            name = "move";
            move();
            break;
        case 3:
        case 4:
        case 5:
            name = "commit";
            commit();
            break;
        case 6:
        case 7:
        case 8: {
            name = "drag from the board";
            const int fromRow = static_cast<int>(random.bounded(rules::kRows));
            dragFromBoard(fromRow, static_cast<int>(random.bounded(rules::kPositions)), aimedRow,
                          position);
            break;
        }
        case 9: {
            name = "drop without copy";
            QMimeData data;
            data.setColorData(randomDropColor(random));
            // Offered without CopyAction, this drop must always be refused.
            drop(aimedRow, position, data, Qt::MoveAction);
            break;
        }
        case 10: {
            name = "drop of text";
            QMimeData data;
            // Text only, with no colour data, so it is unplayable and must be refused.
            data.setText(QStringLiteral("red"));
            drop(aimedRow, position, data, Qt::CopyAction);
            break;
        }
        default: {
            name = "drop";
            QMimeData data;
            data.setColorData(randomDropColor(random));
            drop(aimedRow, position, data, Qt::CopyAction | Qt::MoveAction);
            break;
        }
        }
        // QCOMPARE returns only from the helper that failed, so the loop must stop here. Otherwise
        // later actions would overwrite m_action before cleanup reports it.
        if (QTest::currentTestFailed())
            return;
        checkAgainstModel(name);
        if (QTest::currentTestFailed())
            return;
        // A game counts once, on the action that ends it.
        if (!wasDone && m_model.done)
            ++gamesEnded;
    }
    qInfo("%d actions, %d games played to the end", m_action, gamesEnded);
    // The time limit must still allow a meaningful run, with at least one game finished.
    QVERIFY(m_action >= 1000);
    QVERIFY(gamesEnded > 0);
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
