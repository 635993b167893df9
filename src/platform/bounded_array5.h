// Five-dimensional bounded array: the rebar cells that carry a state or case
// index besides (row, column, location, set). Same rules as Array1..Array4:
// original bounds, first index fastest, every access checked.
#pragma once

#include "platform/bounded_array.h"

namespace zuv {

template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3, int Lo4, int Hi4, int Lo5,
          int Hi5>
class Array5 : public detail::FlatStore<T, (Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1) * (Hi3 - Lo3 + 1) *
                                               (Hi4 - Lo4 + 1) * (Hi5 - Lo5 + 1)> {
    static constexpr std::size_t n1 = Hi1 - Lo1 + 1;
    static constexpr std::size_t n2 = Hi2 - Lo2 + 1;
    static constexpr std::size_t n3 = Hi3 - Lo3 + 1;
    static constexpr std::size_t n4 = Hi4 - Lo4 + 1;
    static std::size_t index(int i, int j, int k, int l, int m) {
        return detail::offset<Lo1, Hi1>(i) +
               n1 * (detail::offset<Lo2, Hi2>(j) +
                     n2 * (detail::offset<Lo3, Hi3>(k) +
                           n3 * (detail::offset<Lo4, Hi4>(l) + n4 * detail::offset<Lo5, Hi5>(m))));
    }

  public:
    T& operator()(int i, int j, int k, int l, int m) { return this->d_[index(i, j, k, l, m)]; }
    const T& operator()(int i, int j, int k, int l, int m) const {
        return this->d_[index(i, j, k, l, m)];
    }
    bool operator==(const Array5&) const = default;
};

}  // namespace zuv
