#pragma once

#include "rules/BoardSize.h"
#include "views/CellView.h"

#include <algorithm>
#include <cstdint>

// The score of one board row: a place for each peg of the row, white key
// pegs first, then black ones, then empty places, on two rows filled lower row
// first, left to right, inside a raised frame. Four places make the 48 x 48
// square of two by two; five or six take three columns, 72 units wide.
// Stores what it is given without checking it.
class Result : public CellView
{
    Q_OBJECT

public:
    // `lowerLeft` in the parent's y-up coordinates, as for Peg; `places` is
    // the number of pegs in the row, 1 to rules::kMaxPegs.
    explicit Result(QPointF lowerLeft, QWidget *parent = nullptr,
                    int places = rules::kDefaultBoardSize.pegs);

    // The width in units of a score with `places` places.
    static constexpr int widthFor(int places) { return columnsFor(places) * kSize / kPlaceRows; }
    int places() const { return m_places; }

    void getBlackAndWhite(std::int32_t &black, std::int32_t &white) const;
    // Stores both counts and always asks for a repaint.
    void setBlackAndWhite(std::int32_t black, std::int32_t white);

    std::int32_t black() const { return m_black; }
    std::int32_t white() const { return m_white; }

    // A remark on the score, such as what it told the player, shown as the
    // view's tooltip and read after its description. A new score drops it.
    void setNote(const QString &note);
    QString note() const { return m_note; }

    QString accessibleDetails() const override;

protected:
    QString shownText() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The places stand in two rows, at least two to a row.
    static constexpr int kPlaceRows = 2;
    static constexpr int columnsFor(int places)
    {
        return std::max(2, (places + kPlaceRows - 1) / kPlaceRows);
    }

    int m_places;
    std::int32_t m_black = 0;
    std::int32_t m_white = 0;
    QString m_note;
};
