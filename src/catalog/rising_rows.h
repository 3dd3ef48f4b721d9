// A table's rows, fixed once made, with whether their bounds rise. Where
// they do, the rows a diameter reaches are a run at one end of the table and
// a look-up may halve its way to the edge of that run; where they do not
// (a NaN, a bound below the one before), it reads every row as the table
// always was read.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace ei {

template <class Row>
class RisingRows {
public:
    using const_iterator = typename std::vector<Row>::const_iterator;

    RisingRows() = default;
    // `bound` gives a row's bound as its look-up compares it; the rows from
    // `first` on are the ones that must rise.
    template <class Bound>
    RisingRows(std::span<const Row> rows, Bound bound, std::size_t first = 0)
        : rows_(rows.begin(), rows.end()), rising_(boundsRise(bound, first)) {}

    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const Row& operator[](std::size_t i) const { return rows_[i]; }
    const Row& front() const { return rows_.front(); }
    const Row& back() const { return rows_.back(); }
    std::span<const Row> rows() const { return rows_; }
    // Every bound from `first` on is a number not below the one before it.
    bool rising() const { return rising_; }

private:
    template <class Bound>
    bool boundsRise(Bound bound, std::size_t first) const {
        for (std::size_t i = first; i < rows_.size(); ++i) {
            const auto b = bound(rows_[i]);
            if (b != b) return false;  // NaN
            if (i > first && !(bound(rows_[i - 1]) <= b)) return false;
        }
        return true;
    }

    std::vector<Row> rows_;
    bool rising_ = true;
};

}  // namespace ei
