/*
 * Turns the stored text of a bingo board into cells and back. Read splits the text at the bars,
 * then each piece at the commas, and gives up at the first thing that does not fit, so a caller
 * gets a whole board or none. Write does the reverse; flags are read loosely but written only as 0
 * or 1.
 */
#include "bingo/BingoBoardText.h"

#include <charconv>
#include <limits>
#include <vector>

namespace {
// Empty pieces are kept, so "" gives one piece and "4,,1" gives three; Read needs this to count
// cells and fields exactly.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// A category number written as the writer writes it, so that reading and
// writing a board give back the same text: "-0" or "007" would read as a
// number the writer never produces.
std::optional<int> ReadIndex(const std::string& field) {
    if (field == "0") return 0;
    // `digits` is where the first digit must stand: 1 after a minus sign, otherwise 0. A lone "-"
    // has nothing there and is refused.
    size_t digits = field.size() > 0 && field[0] == '-' ? 1 : 0;
    if (field.size() <= digits || field[digits] < '1' || field[digits] > '9') return std::nullopt;
    long long value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // Parsing stops at the first character that is not a digit, so "12x" yields 12 and only the
    // comparison of `end` rejects it.
    if (ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

bool Flag(const std::string& field) { return field != "0"; }

void Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}
}  // namespace

std::optional<BingoBoardText::Cells> BingoBoardText::Read(const std::string& text, std::string* error) {
    const std::vector<std::string> pieces = Split(text, '|');
    if (pieces.size() != CellCount) {
        Fail(error, "the board has " + std::to_string(pieces.size()) + " cells instead of 25");
        return std::nullopt;
    }
    Cells cells;
    for (int k = 0; k < CellCount; ++k) {
        const std::vector<std::string> fields = Split(pieces[k], ',');
        if (fields.size() != 4) {
            Fail(error, "cell " + std::to_string(k) + " has " + std::to_string(fields.size()) + " fields instead of 4");
            return std::nullopt;
        }
        const std::optional<int> index = ReadIndex(fields[0]);
        if (!index) {
            Fail(error, "cell " + std::to_string(k) + " has no category number");
            return std::nullopt;
        }
        cells[k] = {*index, Flag(fields[1]), Flag(fields[2]), Flag(fields[3])};
    }
    return cells;
}

std::string BingoBoardText::Write(const Cells& cells) {
    std::string text;
    // Flags and separator take 7 characters a cell, which leaves 5 for the number; longer numbers
    // just make the string grow.
    text.reserve(CellCount * 12);
    for (int k = 0; k < CellCount; ++k) {
        if (k > 0) text += '|';
        const Cell& cell = cells[k];
        text += std::to_string(cell.Index);
        text += cell.Completed ? ",1" : ",0";
        text += cell.Selected ? ",1" : ",0";
        text += cell.ChestOpened ? ",1" : ",0";
    }
    return text;
}
