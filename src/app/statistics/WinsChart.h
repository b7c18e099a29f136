#pragma once

#include "rules/Combination.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <span>

// A bar chart of a variant's games on one board size: one bar for the wins on
// each row of the board, from the first to the last, and beside them one bar
// for the losses, each with its number above it. The bars are filled
// rectangles on whole logical pixels, so they stay sharp at any integer
// scale; the colours are the desktop palette's (the highlight for wins, the
// window text for losses), so the chart reads in a dark theme as in a light
// one. Screen readers get the same numbers as text (summary()).
class WinsChart : public QWidget
{
    Q_OBJECT

public:
    // The bars of a chart of the default board's rows, as a new chart has:
    // a bar for each row, then the losses.
    static constexpr int kBars = rules::kRows + 1;
    static constexpr int kLossBar = kBars - 1;

    explicit WinsChart(QWidget *parent = nullptr);

    // A bar for each count of `winsByRows`, the wins on the first row first,
    // up to the largest board's rows (more are left out), then the losses.
    void setCounts(std::span<const std::int64_t> winsByRows, std::int64_t losses);
    // The rows the chart has bars for; the bars are one more, the last of
    // them the losses'.
    int rows() const { return m_rows; }
    int barCount() const { return m_rows + 1; }
    int lossBar() const { return m_rows; }
    std::int64_t count(int bar) const { return m_counts[static_cast<std::size_t>(bar)]; }

    // The rectangle a bar of the greatest count fills, in logical pixels;
    // a bar of count c fills its lowest c / greatest part, rounded.
    QRect barSlot(int bar) const;
    // The height in logical pixels of the bar of `bar`.
    int barHeight(int bar) const;
    QColor barColor(int bar) const;

    // Every count as a sentence, for screen readers.
    QString summary() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    int slotWidth(int bar) const;
    int slotLeft(int bar) const;
    QString label(int bar) const;

    int m_rows = rules::kRows;
    // The bars' counts; those past the loss bar are 0.
    std::array<std::int64_t, rules::kMaxRows + 1> m_counts{};
};
