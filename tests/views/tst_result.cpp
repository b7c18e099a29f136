/*
 * Checks the score view: its black and white counts, its repaint requests, where it draws white
 * and black key pegs, empty places and missing places for three to six pegs, and where it sits in
 * its parent. The layout test renders each score and samples every place's centre and two points
 * on its ring, so both the filling order and the raised or sunken look are checked.
 */
#include "CountingRepaints.h"
#include "support/FailOnWarnings.h"
#include "support/ViewImages.h"
#include "views/Result.h"

#include <QTest>

namespace
{

using CountingResult = CountingRepaints<Result>;

} // namespace

class tst_Result : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void accessors();
    void repaintRequests();
    void keyPegLayout_data();
    void keyPegLayout();
    void placedInParentsYUpCoordinates();
};

void tst_Result::accessors()
{
    Result result(QPointF(0, 0), nullptr);
    // Starting at -1 shows that getBlackAndWhite writes both counts through its references, since
    // a new score holds 0 and 0.
    std::int32_t black = -1;
    std::int32_t white = -1;
    result.getBlackAndWhite(black, white);
    QCOMPARE(black, 0);
    QCOMPARE(white, 0);
    result.setBlackAndWhite(2, 1);
    result.getBlackAndWhite(black, white);
    QCOMPARE(black, 2);
    QCOMPARE(white, 1);
    QCOMPARE(result.black(), 2);
    QCOMPARE(result.white(), 1);
}

void tst_Result::repaintRequests()
{
    CountingResult result(QPointF(0, 0), nullptr);
    QCOMPARE(result.repaints, 0);
    result.setBlackAndWhite(1, 2);
    QCOMPARE(result.repaints, 1);
    result.setBlackAndWhite(1, 2);
    // Each call asks for a repaint, even when the counts do not change.
    QCOMPARE(result.repaints, 2);
}

void tst_Result::keyPegLayout_data()
{
    QTest::addColumn<int>("pegs");
    QTest::addColumn<int>("black");
    QTest::addColumn<int>("white");
    // Places on the lower row left to right, then on the upper row: W white
    // key peg, B black key peg, - empty place, x no place at all.
    QTest::addColumn<QString>("places");
    QTest::newRow("0/0 four empty places") << 4 << 0 << 0 << "----";
    QTest::newRow("4/0 four black") << 4 << 4 << 0 << "BBBB";
    QTest::newRow("0/4 four white") << 4 << 0 << 4 << "WWWW";
    // Whites fill places first, then blacks, then empty places, and the lower row fills before the
    // upper one.
    QTest::newRow("2/1 white first, lower row first") << 4 << 2 << 1 << "WBB-";
    QTest::newRow("1/3") << 4 << 1 << 3 << "WWWB";
    // Counts beyond the places are dropped from the end: with 3 white and 3 black only one black
    // still fits.
    QTest::newRow("3/3 never scored: only four places drawn") << 4 << 3 << 3 << "WWWB";
    QTest::newRow("0/2") << 4 << 0 << 2 << "WW--";
    // An odd count leaves the last upper place with no drawing at all, so each string holds two
    // full rows.
    QTest::newRow("three pegs: the upper right has no place") << 3 << 1 << 1 << "WB-x";
    QTest::newRow("three pegs, three black") << 3 << 3 << 0 << "BBBx";
    QTest::newRow("five pegs: three below, two above") << 5 << 3 << 1 << "WBBB-x";
    QTest::newRow("five pegs, five black") << 5 << 5 << 0 << "BBBBBx";
    QTest::newRow("six pegs, five black and one white") << 6 << 5 << 1 << "WBBBBB";
    QTest::newRow("six pegs, six black") << 6 << 6 << 0 << "BBBBBB";
    QTest::newRow("six pegs, none") << 6 << 0 << 0 << "------";
}

void tst_Result::keyPegLayout()
{
    QFETCH(int, pegs);
    QFETCH(int, black);
    QFETCH(int, white);
    QFETCH(QString, places);
    // The third argument is the number of pegs; the width is 24 units a column, e.g. five pegs
    // take three columns, 72 units.
    Result result(QPointF(0, 0), nullptr, pegs);
    result.setBlackAndWhite(black, white);
    const QImage image = renderView(result);
    const int columns = int(places.size()) / 2;
    QCOMPARE(result.size(), QSize(24 * columns, 48));

    for (int place = 0; place < places.size(); ++place) {
        // With three columns, place 4 lies at (12 + 24, 12 + 24) = (36, 36): column 1 of the upper
        // row.
        const QPoint c(12 + 24 * (place % columns), 12 + 24 * (place / columns));
        const QColor inside = unitPixel(image, c.x(), c.y());
        // Both ring points lie about 9.2 units from the place's centre, on opposite diagonals.
        const QColor upperLeftRing = unitPixel(image, c.x() - 7, c.y() + 6); // 131-138 degrees
        const QColor lowerRightRing = unitPixel(image, c.x() + 6, c.y() - 7);
        const QChar kind = places.at(place);
        const QByteArray label = QByteArray("place ") + QByteArray::number(place);
        const char *const name = label.constData();
        if (kind == u'x') {
            QVERIFY2(inside == kUntouched, name);
            QVERIFY2(upperLeftRing == kUntouched && lowerRightRing == kUntouched, name);
        } else if (kind == u'-') {
            QVERIFY2(inside == kUntouched, name);
            // An empty place looks sunken, dark toward the upper left and bright toward the lower
            // right; a key peg is raised, the reverse.
            QVERIFY2(upperLeftRing.red() < 60 && lowerRightRing.red() > 180, name);
        } else {
            QVERIFY2(inside == (kind == u'W' ? QColor(Qt::white) : QColor(Qt::black)), name);
            QVERIFY2(upperLeftRing.red() > 180 && lowerRightRing.red() < 60, name);
        }
    }
    // The raised frame goes around the whole score.
    QCOMPARE(unitPixel(image, 0, 0), QColor(Qt::white));
    // 24 * columns - 1 is the score's last unit, so a wider score must still end on the dark side
    // of the frame.
    QCOMPARE(unitPixel(image, 24 * columns - 1, 0), QColor(Qt::black));
}

void tst_Result::placedInParentsYUpCoordinates()
{
    QWidget parent;
    parent.resize(300, 400);
    Result result(QPointF(100, 300), &parent);
    // 400 - 300 - 48 = 52: the position counts up from the parent's bottom, and the default score
    // is 48 by 48.
    QCOMPARE(result.geometry(), QRect(100, 52, 48, 48));
}

QTEST_MAIN(tst_Result)
#include "tst_result.moc"
