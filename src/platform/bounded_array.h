// Arrays with the index ranges of the original data model (many start at 1,
// some at 0, some are two- to four-dimensional). Every access is checked: an
// index outside the declared bounds throws the subscript-out-of-range error
// instead of touching memory it should not.
//
//   Array1<double, 1, 10> a;        a(1) .. a(10), also a[1]
//   Array2<int16_t, 0, 9, 0, 5> b;  b(i, j)
//   Array3<...>, Array4<...>        c(i, j, k), d(i, j, k, l)
//
// Storage is inline (std::array), so a model of many arrays is one block;
// large models are held by std::unique_ptr, never on the stack. As in the
// original, the first index varies fastest in memory: the flat index of
// (a, b, c) in (0 To A, 0 To B, 0 To C) is a + (A+1)*b + (A+1)*(B+1)*c, and
// flat(k) reads an element by that index.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "platform/runtime_error.h"

namespace zuv {

namespace detail {
[[noreturn]] inline void throwSubscript(long index, long lo, long hi) {
    throw RuntimeError(ErrorKind::SubscriptOutOfRange,
                       "インデックスが有効範囲にありません: " + std::to_string(index) + "（" +
                           std::to_string(lo) + " から " + std::to_string(hi) + "）");
}
template <int Lo, int Hi>
inline std::size_t offset(int i) {
    static_assert(Hi >= Lo, "upper bound below lower bound");
    if (i < Lo || i > Hi) throwSubscript(i, Lo, Hi);
    return static_cast<std::size_t>(i - Lo);
}

// Common storage of every bounded array: element access by flat index.
template <class T, std::size_t N>
class FlatStore {
  public:
    static constexpr std::size_t count = N;
    T& flat(std::size_t k) {
        if (k >= N) throwSubscript(static_cast<long>(k), 0, static_cast<long>(N) - 1);
        return d_[k];
    }
    const T& flat(std::size_t k) const {
        if (k >= N) throwSubscript(static_cast<long>(k), 0, static_cast<long>(N) - 1);
        return d_[k];
    }
    void fill(const T& v) { d_.fill(v); }
    T* begin() { return d_.data(); }
    T* end() { return d_.data() + N; }
    const T* begin() const { return d_.data(); }
    const T* end() const { return d_.data() + N; }
    bool operator==(const FlatStore&) const = default;

  protected:
    std::array<T, N> d_{};
};
}  // namespace detail

// Element i of a fixed table of constants, checked as the arrays below are:
// an index outside 0..N-1 is the subscript-out-of-range error.
template <class T, std::size_t N>
const T& checkedAt(const std::array<T, N>& table, long i) {
    if (i < 0 || i >= static_cast<long>(N)) detail::throwSubscript(i, 0, static_cast<long>(N) - 1);
    return table[static_cast<std::size_t>(i)];
}

template <class T, int Lo, int Hi>
class Array1 : public detail::FlatStore<T, Hi - Lo + 1> {
  public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    T& operator()(int i) { return this->d_[detail::offset<Lo, Hi>(i)]; }
    const T& operator()(int i) const { return this->d_[detail::offset<Lo, Hi>(i)]; }
    T& operator[](int i) { return (*this)(i); }
    const T& operator[](int i) const { return (*this)(i); }
    bool operator==(const Array1&) const = default;
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class Array2 : public detail::FlatStore<T, (Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1)> {
    static constexpr std::size_t n1 = Hi1 - Lo1 + 1;
    static std::size_t index(int i, int j) {
        return detail::offset<Lo1, Hi1>(i) + n1 * detail::offset<Lo2, Hi2>(j);
    }

  public:
    T& operator()(int i, int j) { return this->d_[index(i, j)]; }
    const T& operator()(int i, int j) const { return this->d_[index(i, j)]; }
    bool operator==(const Array2&) const = default;
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
class Array3 : public detail::FlatStore<T, (Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1) * (Hi3 - Lo3 + 1)> {
    static constexpr std::size_t n1 = Hi1 - Lo1 + 1;
    static constexpr std::size_t n2 = Hi2 - Lo2 + 1;
    static std::size_t index(int i, int j, int k) {
        return detail::offset<Lo1, Hi1>(i) +
               n1 * (detail::offset<Lo2, Hi2>(j) + n2 * detail::offset<Lo3, Hi3>(k));
    }

  public:
    T& operator()(int i, int j, int k) { return this->d_[index(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return this->d_[index(i, j, k)]; }
    bool operator==(const Array3&) const = default;
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3, int Lo4, int Hi4>
class Array4 : public detail::FlatStore<T, (Hi1 - Lo1 + 1) * (Hi2 - Lo2 + 1) * (Hi3 - Lo3 + 1) *
                                               (Hi4 - Lo4 + 1)> {
    static constexpr std::size_t n1 = Hi1 - Lo1 + 1;
    static constexpr std::size_t n2 = Hi2 - Lo2 + 1;
    static constexpr std::size_t n3 = Hi3 - Lo3 + 1;
    static std::size_t index(int i, int j, int k, int l) {
        return detail::offset<Lo1, Hi1>(i) +
               n1 * (detail::offset<Lo2, Hi2>(j) +
                     n2 * (detail::offset<Lo3, Hi3>(k) + n3 * detail::offset<Lo4, Hi4>(l)));
    }

  public:
    T& operator()(int i, int j, int k, int l) { return this->d_[index(i, j, k, l)]; }
    const T& operator()(int i, int j, int k, int l) const { return this->d_[index(i, j, k, l)]; }
    bool operator==(const Array4&) const = default;
};

// A four-dimensional bounded array of which a calculation fills only a few
// elements: the same index ranges and checks as Array4, but an element takes
// memory only once it has been written. Reading an element never written
// gives T{}; fill(T{}) empties the array. A large table of records with
// texts (tens of megabytes as a dense block) costs nothing to create or to
// clear this way.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3, int Lo4, int Hi4>
class SparseArray4 {
    static constexpr std::size_t n1 = Hi1 - Lo1 + 1;
    static constexpr std::size_t n2 = Hi2 - Lo2 + 1;
    static constexpr std::size_t n3 = Hi3 - Lo3 + 1;
    static std::size_t index(int i, int j, int k, int l) {
        return detail::offset<Lo1, Hi1>(i) +
               n1 * (detail::offset<Lo2, Hi2>(j) +
                     n2 * (detail::offset<Lo3, Hi3>(k) + n3 * detail::offset<Lo4, Hi4>(l)));
    }
    static const T& blank() {
        static const T value{};
        return value;
    }

  public:
    T& operator()(int i, int j, int k, int l) { return cells_[index(i, j, k, l)]; }
    const T& operator()(int i, int j, int k, int l) const {
        const auto it = cells_.find(index(i, j, k, l));
        return it == cells_.end() ? blank() : it->second;
    }
    // Only the empty value can fill the array (every element T{} again).
    void fill(const T& v) {
        if (!(v == blank()))
            throw RuntimeError(ErrorKind::InvalidArgument,
                               "a sparse array can only be emptied, not filled with a value");
        cells_.clear();
    }
    // Element by element, an element never written being T{}.
    bool operator==(const SparseArray4& o) const {
        for (const auto& [k, v] : cells_) {
            const auto it = o.cells_.find(k);
            if (!(v == (it == o.cells_.end() ? blank() : it->second))) return false;
        }
        for (const auto& [k, v] : o.cells_)
            if (!cells_.contains(k) && !(v == blank())) return false;
        return true;
    }

  private:
    std::unordered_map<std::size_t, T> cells_;
};

}  // namespace zuv
