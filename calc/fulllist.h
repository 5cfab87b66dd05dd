#pragma once
// A list that must hold one entry for each of a known number of things (each
// unit of a table, each item of a list of the form, each box of a page) is
// checked by the compiler. A std::array filled from a brace list that is one
// line short compiles, the entry left out zero (a null box, a divisor of 0, a
// unit without a name); built by fullList, a list with a line missing, or one
// too many, stops the build:
//
//   const std::array<ExactNumber, lengthUnitCount> metresPerUnit = fullList<lengthUnitCount>({
//       exact("1000"), exact("1"), ...
//   });
//
// The entries' type is that of the entries, or named after the count where
// they are written as braces: fullList<ductUnitCount, units::ExactUnit>({{"mm", ...}, ...}).
// A plain array is checked where it stands, by a static_assert on its size
// beside it (heatsink.cpp's fanTable).

#include <array>
#include <cstddef>
#include <utility>

namespace fulllist {

template <typename T, std::size_t M, std::size_t... I>
constexpr std::array<T, M> arrayOf(T (&&entries)[M], std::index_sequence<I...>)
{
    return {{std::move(entries[I])...}};
}

} // namespace fulllist

template <std::size_t N, typename T, std::size_t M>
constexpr std::array<T, N> fullList(T (&&entries)[M])
{
    static_assert(M == N, "the list must hold one entry for each of the things it pairs with");
    return fulllist::arrayOf(std::move(entries), std::make_index_sequence<M>());
}
