#pragma once
// The four columns of the front screen's score table (front screen pixels):
// the score table places its labels by them and the table picture draws a
// heading above each, so the words stand over their columns.
#include "core/FrontView.h"
#include "core/Wording.h"

// A column in the order a row is filled: the template label (hidden, with a
// sample text that never shows), and the heading the table picture draws
// above it, aligned as the column's texts are (translated under
// "ScoreTable" where it is drawn).
struct ScoreColumn {
  FrontControl control;
  int left, width;
  const char* sample;
  bool rightAligned;
  const char* heading;
};
inline constexpr ScoreColumn kScoreColumns[] = {
    {FrontControl::lblPlace, 104, 29, "0  ", true, TEXT_NOOP("ScoreTable", "#")},
    {FrontControl::lblPlayer, 136, 85, "  Player", false, TEXT_NOOP("ScoreTable", "Name")},
    {FrontControl::lblScore, 224, 53, "1800  ", true, TEXT_NOOP("ScoreTable", "Score")},
    {FrontControl::lblDate, 280, 73, "25 Feb 2007  ", true, TEXT_NOOP("ScoreTable", "Date")},
};
inline constexpr int kScoreRowTop = 72;    // the templates' top
inline constexpr int kScoreRowPitch = 18;  // row r lies at kScoreRowTop + kScoreRowPitch * r
inline constexpr int kScoreRowHeight = 15;
