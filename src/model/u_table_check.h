// SPDX-License-Identifier: GPL-3.0-or-later
// Compile-time checks of the game's tables that name the row they fail on. A check is a template
// instantiated once per row with the check's text and the row's name as arguments, so the compiler's
// error reads, for instance:
//   In instantiation of 'struct TTableCheck<TCheckText<14>{"in kind order"}, TCheckText<9>{"dynamite"}, false>'
// Depends on nothing, like the tables.
#pragma once
#include <cstddef>
#include <string_view>

template <std::size_t N>
struct TCheckText {
    char Text[N]{};
    consteval TCheckText(const char (&text)[N])
    {
        for (std::size_t i = 0; i < N; ++i) Text[i] = text[i];
    }
    consteval TCheckText() = default;
};

// The name of row I of a table whose rows have a Name, as a template argument.
template <const auto& Rows, std::size_t I>
consteval auto RowNameOf()
{
    constexpr std::string_view name = Rows[I].Name;
    TCheckText<name.size() + 1> out;
    for (std::size_t i = 0; i < name.size(); ++i) out.Text[i] = name[i];
    return out;
}

// Holds is false for the row (or value) named by Row: the check named by Check fails there.
template <TCheckText Check, auto Row, bool Holds>
struct TTableCheck {
    static_assert(Holds, "a table breaks the check named in this instantiation, at the row named after it");
    static constexpr bool Value = true;
};
