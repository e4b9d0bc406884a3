// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures keyed by the rows of the game's tables (weapons, projectile kinds). Every row must have
// exactly one drawing, and the build holds them to it: a row with none, or with two, fails to
// compile with its name and its count of drawings in the error, as in
// "In instantiation of 'struct DrawnOnce<RowName<8>{"cluster"}, 0>'".
#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

template <typename Draw>
struct Drawing {
  int row;  // the row's identifier, which is also its place in its table
  Draw draw;
};

template <std::size_t N>
struct RowName {
  char text[N]{};
};

template <const auto& rows, std::size_t I>
consteval auto rowName() {
  constexpr std::string_view name = rows[I].Name;
  RowName<name.size() + 1> out;
  std::copy(name.begin(), name.end(), out.text);
  return out;
}

template <RowName name, int drawings>
struct DrawnOnce {
  static_assert(drawings == 1, "every row needs exactly one drawing: the row named above has none, or several");
  static constexpr bool value = true;
};

template <const auto& drawings>
consteval int drawingsOf(std::size_t row) {
  return int(
      std::count_if(std::begin(drawings), std::end(drawings), [row](const auto& d) { return d.row == int(row); }));
}

template <const auto& rows, const auto& drawings, std::size_t... I>
consteval bool drawnOnce(std::index_sequence<I...>) {
  return (DrawnOnce<rowName<rows, I>(), drawingsOf<drawings>(I)>::value && ...);
}

template <const auto& rows, const auto& drawings>
consteval bool everyRowDrawnOnce() {
  return drawnOnce<rows, drawings>(std::make_index_sequence<rows.size()>());
}

// The drawing of a row of the table that everyRowDrawnOnce holds them to.
template <typename Draw, std::size_t N>
Draw drawingOf(const Drawing<Draw> (&drawings)[N], int row) {
  return std::find_if(std::begin(drawings), std::end(drawings), [row](const Drawing<Draw>& d) { return d.row == row; })
      ->draw;
}
