/*
 * Cuts the world data text into lines, cells and numbers without copying any of it. The line and
 * cell functions return views, so the text they were given must outlive the results. Numbers can
 * be read strictly, where a bad one gives nothing, or leniently, where it becomes 0 and keeps its
 * place in the cell.
 */
#include "data/WorldDataText.h"

#include <charconv>

namespace game {

std::vector<std::string_view> WorldDataText::SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        // "a\nb\n" gives "a", "b" and an empty piece. After a final line feed start equals the
        // text's size, which find and substr both accept. A carriage return stays on its line
        // until Trim removes it.
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// There is no quoting, so every comma separates; an empty line still gives one empty cell.
std::vector<std::string_view> WorldDataText::SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (;;) {
        size_t end = line.find(',', start);
        if (end == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return cells;
        }
        cells.push_back(line.substr(start, end - start));
        start = end + 1;
    }
}

std::string_view WorldDataText::Cell(const std::vector<std::string_view>& cells, int column) {
    if (column < 0 || column >= static_cast<int>(cells.size())) return {};
    return cells[static_cast<size_t>(column)];
}

std::string_view WorldDataText::Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool WorldDataText::IsEmptyCell(std::string_view cell) { return Trim(cell).empty(); }

std::optional<int> WorldDataText::ParseNumber(std::string_view text) {
    std::string_view t = Trim(text);
    // from_chars takes a minus sign but no plus, so the plus is removed here. The digit test then
    // refuses "+-5", which would otherwise read as -5.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (t.empty() || t.front() < '0' || t.front() > '9') return std::nullopt;
    }
    if (t.empty()) return std::nullopt;
    int value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Both tests are needed: the error code catches text without digits and values too large for
    // int, the pointer catches leftovers such as the "a" in "12a".
    if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
    return value;
}

std::vector<int> WorldDataText::ParseCellLenient(std::string_view cell) {
    std::vector<int> numbers;
    size_t start = 0;
    for (;;) {
        size_t end = cell.find('x', start);
        std::string_view piece = cell.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // A bad piece still adds an entry, so later numbers keep their positions: "3xax7" gives 3,
        // 0, 7.
        numbers.push_back(ParseNumber(piece).value_or(0));
        if (end == std::string_view::npos) return numbers;
        start = end + 1;
    }
}

}  // namespace game
