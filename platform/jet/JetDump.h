#pragma once

// What JetReader and the helper program kestrova-jet-dump agree on.
//
//     kestrova-jet-dump FILE          for each user table: its name and its number of columns, then for each column
//                                     its name, type code and width
//     kestrova-jet-dump FILE TABLE    every value of every row of that table
//
// The output is a series of fields: a 32-bit size in the machine's byte order, then as many bytes. Names, texts, GUIDs
// and decimals are UTF-8; counts and codes are decimal digits; other values are the bytes of the file. The output
// counts only when the program ends with status 0.

#include <cstdint>

namespace jet {

/// In place of a size.
constexpr std::uint32_t nullField = 0xFFFFFFFF;

/// The processor time after which the helper is stopped. A sound file needs a small part of it.
constexpr std::int64_t dumpSeconds(std::int64_t fileSize)
{
    return 2 + fileSize / 2'000'000;
}

} // namespace jet
