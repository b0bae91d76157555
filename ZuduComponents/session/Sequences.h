#pragma once

/// The rows of table Sequences, each of which holds the last ID handed out for one kind of record.
namespace sequence {
constexpr int contact = 1;
constexpr int task = 2;
constexpr int note = 3;
constexpr int event = 4;
constexpr int alarm = 5;
constexpr int user = 6;
constexpr int notification = 7;
constexpr int recurrence = 8;
constexpr int category = 9;
constexpr int attachement = 10;
constexpr int phoneLog = 11;
constexpr int folder = 12;
} // namespace sequence
