#pragma once
#include "core/value_errors.h"
#include <array>
#include <cstddef>

namespace q40 {

// A fixed table whose every access is bounds-checked: an index outside it raises
// IndexError, which a caller can catch, instead of reading or writing beside the table.
template <typename T, std::size_t N>
class CheckedArray {
public:
    constexpr CheckedArray() = default;
    constexpr CheckedArray(const std::array<T, N>& items) : items_(items) {}

    T& operator[](long long index) { return items_[checked(index)]; }
    const T& operator[](long long index) const { return items_[checked(index)]; }

    static constexpr int size() { return static_cast<int>(N); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t checked(long long index)
    {
        if (index < 0 || index >= static_cast<long long>(N))
            throw IndexError(QStringLiteral("index %1 outside 0..%2").arg(index).arg(N - 1));
        return static_cast<std::size_t>(index);
    }

    std::array<T, N> items_{};
};

} // namespace q40
