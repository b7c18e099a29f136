/*
 * Tests the mapping between colour codes and colours: codeOfComponents() adds 4 for red, 2 for
 * green and 1 for blue when that component is exactly 1, and maps the table's brown to 8, and
 * componentsOfCode() goes back the other way. isPlayableColor() accepts a table colour given
 * exactly at full alpha and rejects the near misses these rows try. The table kPlayableColors
 * gives each code a name and a key order, and paletteOrder(), paletteColumns() and palettePlace()
 * lay the colours out in two rows.
 */
#include "rules/ColorCode.h"
#include "support/FailOnWarnings.h"

#include <QtTest>
#include <cmath>
#include <set>
#include <utility>

class TestColorCode : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void codeOfComponents_data();
    void codeOfComponents();
    void componentsOfEveryCodeConvertBack();
    void onlyTheLowThreeBitsChooseTheColour();
    void playableColours_data();
    void playableColours();
    void colourTable();
    void paletteOrder_data();
    void paletteOrder();
    void palettePlaces_data();
    void palettePlaces();
};

void TestColorCode::codeOfComponents_data()
{
    QTest::addColumn<float>("red");
    QTest::addColumn<float>("green");
    QTest::addColumn<float>("blue");
    QTest::addColumn<int>("code");
    QTest::newRow("blue") << 0.0f << 0.0f << 1.0f << 1;
    QTest::newRow("green") << 0.0f << 1.0f << 0.0f << 2;
    QTest::newRow("cyan") << 0.0f << 1.0f << 1.0f << 3;
    QTest::newRow("red") << 1.0f << 0.0f << 0.0f << 4;
    QTest::newRow("magenta") << 1.0f << 0.0f << 1.0f << 5;
    QTest::newRow("yellow") << 1.0f << 1.0f << 0.0f << 6;
    QTest::newRow("white") << 1.0f << 1.0f << 1.0f << 7;
    QTest::newRow("black") << 0.0f << 0.0f << 0.0f << 0;
    // Only a component of exactly 1 counts, so orange keeps 4 for its red and drops its half
    // green.
    QTest::newRow("orange counts only its red") << 1.0f << 0.5f << 0.0f << 4;
    QTest::newRow("brown of the table") << 128.0f / 255.0f << 64.0f / 255.0f << 0.0f << 8;
    // Brown is matched as a whole: red at 129/255 instead of 128/255 is neither brown nor any
    // primary, so the code is 0.
    QTest::newRow("brown one step of 8 bits lighter counts no primary")
        << 129.0f / 255.0f << 64.0f / 255.0f << 0.0f << 0;
    // The float just below 1 is not 1, so red drops out and green plus blue give 3.
    QTest::newRow("red just below 1 is not counted")
        << std::nextafter(1.0f, 0.0f) << 1.0f << 1.0f << 3;
}

void TestColorCode::codeOfComponents()
{
    QFETCH(float, red);
    QFETCH(float, green);
    QFETCH(float, blue);
    QFETCH(int, code);
    QCOMPARE(rules::codeOfComponents(red, green, blue), code);
}

void TestColorCode::componentsOfEveryCodeConvertBack()
{
    for (int code = 0; code <= 7; ++code) {
        const rules::ColorComponents c = rules::componentsOfCode(code);
        // Every code from 0 to 7 survives the round trip, black and white included.
        QCOMPARE(rules::codeOfComponents(c.red, c.green, c.blue), code);
    }
}

void TestColorCode::onlyTheLowThreeBitsChooseTheColour()
{
    // 12 has the low bits 100, so it gives the colour of 4, red; -1 has all its low bits set and
    // gives white, 7.
    const rules::ColorComponents twelve = rules::componentsOfCode(12);
    QCOMPARE(twelve.red, 1.0f);
    QCOMPARE(twelve.green, 0.0f);
    QCOMPARE(twelve.blue, 0.0f);
    const rules::ColorComponents negative = rules::componentsOfCode(-1);
    QCOMPARE(rules::codeOfComponents(negative.red, negative.green, negative.blue), 7);
}

void TestColorCode::playableColours_data()
{
    QTest::addColumn<float>("red");
    QTest::addColumn<float>("green");
    QTest::addColumn<float>("blue");
    QTest::addColumn<float>("alpha");
    QTest::addColumn<bool>("playable");
    QTest::newRow("red") << 1.0f << 0.0f << 0.0f << 1.0f << true;
    QTest::newRow("green") << 0.0f << 1.0f << 0.0f << 1.0f << true;
    QTest::newRow("blue") << 0.0f << 0.0f << 1.0f << 1.0f << true;
    QTest::newRow("yellow") << 1.0f << 1.0f << 0.0f << 1.0f << true;
    QTest::newRow("magenta") << 1.0f << 0.0f << 1.0f << 1.0f << true;
    QTest::newRow("cyan") << 0.0f << 1.0f << 1.0f << 1.0f << true;
    QTest::newRow("black") << 0.0f << 0.0f << 0.0f << 1.0f << false;
    QTest::newRow("white") << 1.0f << 1.0f << 1.0f << 1.0f << true;
    QTest::newRow("brown") << 128.0f / 255.0f << 64.0f / 255.0f << 0.0f << 1.0f << true;
    // Playable means the table's exact values: 0.5 and 0.25 are close to brown but are not 128/255
    // and 64/255.
    QTest::newRow("brown at 0.5 and 0.25, not 128/255 and 64/255")
        << 0.5f << 0.25f << 0.0f << 1.0f << false;
    // 64/255 equals 16448/65535, since 65535 = 255*257; 16449 is one 16-bit step above it and is
    // rejected.
    QTest::newRow("brown one step of 16 bits lighter")
        << 128.0f / 255.0f << 16449.0f / 65535.0f << 0.0f << 1.0f << false;
    // An alpha below 1 rejects a colour that is otherwise playable, whether brown or red.
    QTest::newRow("brown at alpha 0.5")
        << 128.0f / 255.0f << 64.0f / 255.0f << 0.0f << 0.5f << false;
    QTest::newRow("white just below 1")
        << 1.0f << 1.0f << std::nextafter(1.0f, 0.0f) << 1.0f << false;
    QTest::newRow("gray 0.5") << 0.5f << 0.5f << 0.5f << 1.0f << false;
    QTest::newRow("red at half strength") << 0.5f << 0.0f << 0.0f << 1.0f << false;
    QTest::newRow("red at alpha 0.5") << 1.0f << 0.0f << 0.0f << 0.5f << false;
    QTest::newRow("red just below 1")
        << std::nextafter(1.0f, 0.0f) << 0.0f << 0.0f << 1.0f << false;
    // Values outside 0 to 1 and NaN are rejected; 2 is not clamped to full red.
    QTest::newRow("out of range") << 2.0f << 0.0f << 0.0f << 1.0f << false;
    QTest::newRow("negative") << -1.0f << 1.0f << 1.0f << 1.0f << false;
    QTest::newRow("not a number") << std::nanf("") << 1.0f << 0.0f << 1.0f << false;
}

void TestColorCode::playableColours()
{
    QFETCH(float, red);
    QFETCH(float, green);
    QFETCH(float, blue);
    QFETCH(float, alpha);
    QFETCH(bool, playable);
    QCOMPARE(rules::isPlayableColor(red, green, blue, alpha), playable);
}

void TestColorCode::colourTable()
{
    // Every code from the first to the largest board's last, in order, each a
    // playable colour with a name of its own, each with a key of its own; the
    // first seven are the colours of their codes' bits, and every component is
    // a whole number of 255ths, so that 8 and 16 bits a component hold it.
    const char *names[] = {"blue", "green", "cyan", "red", "magenta", "yellow", "white", "brown"};
    // The table holds one entry per code from kFirstCode to kMaxCode, as many as the eight names
    // above.
    QCOMPARE(rules::kPlayableColors.size(), std::size_t(rules::kMaxCode - rules::kFirstCode + 1));
    QCOMPARE(rules::kPlayableColors.size(), std::size(names));
    std::set<int> orders;
    for (std::size_t i = 0; i < rules::kPlayableColors.size(); ++i) {
        const rules::PlayableColor &color = rules::kPlayableColors[i];
        QCOMPARE(color.code, rules::kFirstCode + std::int32_t(i));
        // playableColor() must hand back the table entry itself, checked by its address.
        QCOMPARE(&rules::playableColor(color.code), &color);
        const rules::ColorComponents c = rules::componentsOfCode(color.code);
        QVERIFY(rules::isPlayableColor(c.red, c.green, c.blue, 1.0f));
        QCOMPARE(rules::codeOfComponents(c.red, c.green, c.blue), color.code);
        // Codes up to kColorBits are plain bit colours, and only these are compared with
        // componentsOfBits().
        if (color.code <= rules::kColorBits)
            QVERIFY(c == rules::componentsOfBits(color.code));
        for (const float component : {c.red, c.green, c.blue})
            QCOMPARE(std::round(component * 255.0f) / 255.0f, component);
        QCOMPARE(color.name, names[i]);
        QVERIFY(color.order >= 1 && color.order <= int(rules::kPlayableColors.size()));
        // insert() reports a duplicate through a false second, so every order is unique; together
        // with the range check, the orders form a permutation of 1 to 8.
        QVERIFY2(orders.insert(color.order).second, color.name);
    }
}

void TestColorCode::paletteOrder_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("order");
    // The orders read the palette like text: red, green and yellow on top, then blue, magenta and
    // cyan; white and brown follow.
    QTest::newRow("red, upper left") << 4 << 1;
    QTest::newRow("green, upper middle") << 2 << 2;
    QTest::newRow("yellow, upper right") << 6 << 3;
    QTest::newRow("blue, lower left") << 1 << 4;
    QTest::newRow("magenta, lower middle") << 5 << 5;
    QTest::newRow("cyan, lower right") << 3 << 6;
    QTest::newRow("white, seventh") << 7 << 7;
    QTest::newRow("brown, eighth") << 8 << 8;
}

// The palette read like text, upper row first: the order of the keys.
void TestColorCode::paletteOrder()
{
    QFETCH(int, code);
    QFETCH(int, order);
    QCOMPARE(rules::paletteOrder(rules::playableColor(code)), order);
}

void TestColorCode::palettePlaces_data()
{
    QTest::addColumn<int>("colors");
    // The codes 1 to `colors` as the palette shows them, read like text.
    QTest::addColumn<QList<int>>("upperRow");
    QTest::addColumn<QList<int>>("lowerRow");
    // The upper row takes the odd colour: paletteColumns() is half the colours rounded up, 2 for
    // 4, 3 for 5 and 6, and 4 for 7 and 8.
    QTest::newRow("4 colours, 2 + 2: red green / blue cyan")
        << 4 << QList<int>{4, 2} << QList<int>{1, 3};
    QTest::newRow("5 colours, 3 + 2: red green blue / magenta cyan")
        << 5 << QList<int>{4, 2, 1} << QList<int>{5, 3};
    QTest::newRow("6 colours, 3 + 3: red green yellow / blue magenta cyan")
        << 6 << QList<int>{4, 2, 6} << QList<int>{1, 5, 3};
    QTest::newRow("7 colours, 4 + 3: red green yellow blue / magenta cyan white")
        << 7 << QList<int>{4, 2, 6, 1} << QList<int>{5, 3, 7};
    QTest::newRow("8 colours, 4 + 4: red green yellow blue / magenta cyan white brown")
        << 8 << QList<int>{4, 2, 6, 1} << QList<int>{5, 3, 7, 8};
}

// Each colour of the board on a place of its own, the upper row left to right
// and then the lower one, with the keys in increasing order along the way.
void TestColorCode::palettePlaces()
{
    QFETCH(int, colors);
    QFETCH(QList<int>, upperRow);
    QFETCH(QList<int>, lowerRow);
    QCOMPARE(rules::paletteColumns(colors), int(upperRow.size()));
    QCOMPARE(upperRow.size() + lowerRow.size(), qsizetype(colors));
    int previousOrder = 0;
    // Row 1 is the upper row and 0 the lower one, and places in each row count columns from 0.
    for (const auto &[row, codes] : {std::pair{1, upperRow}, std::pair{0, lowerRow}}) {
        for (qsizetype column = 0; column < codes.size(); ++column) {
            const rules::PlayableColor &color = rules::playableColor(codes[column]);
            QCOMPARE(rules::palettePlace(color, colors), (rules::PalettePlace{int(column), row}));
            // Orders must rise across the upper row and on into the lower one, so the key order
            // follows the layout for every colour count.
            QVERIFY2(rules::paletteOrder(color) > previousOrder, color.name);
            previousOrder = rules::paletteOrder(color);
        }
    }
}

QTEST_GUILESS_MAIN(TestColorCode)
#include "tst_colorcode.moc"
