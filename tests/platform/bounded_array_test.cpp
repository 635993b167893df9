#include "platform/bounded_array.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace zuv;

TEST(BoundedArray, KeepsTheOriginalLowerBound) {
    Array1<double, 1, 3> a;
    a(1) = 1.5;
    a[3] = 3.5;
    EXPECT_DOUBLE_EQ(a(1), 1.5);
    EXPECT_DOUBLE_EQ(a(2), 0.0);  // value-initialised
    EXPECT_DOUBLE_EQ(a(3), 3.5);
}

TEST(BoundedArray, IndexOutsideTheBoundsIsTheSubscriptError) {
    Array1<int, 1, 3> a;
    Array2<int, 0, 9, 0, 5> b;
    Array3<int, 0, 9, 0, 5, 0, 82> c;
    Array4<int, 0, 9, 0, 5, 0, 82, 0, 1> d;
    struct Case {
        const char* what;
        std::function<void()> access;
    };
    const Case cases[] = {
        {"below a 1-based range", [&] { a(0); }},
        {"above a 1-based range", [&] { a(4); }},
        {"second index of 2-D", [&] { b(0, 6); }},
        {"first index of 2-D", [&] { b(-1, 0); }},
        {"third index of 3-D", [&] { c(0, 0, 83); }},
        {"fourth index of 4-D", [&] { d(9, 5, 82, 2); }},
    };
    for (const auto& c_ : cases) {
        try {
            c_.access();
            ADD_FAILURE() << c_.what << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::SubscriptOutOfRange) << c_.what;
        }
    }
}

TEST(BoundedArray, AFixedTableIsReadCheckedToo) {
    static constexpr std::array<int, 3> kTable = {7, 8, 9};
    EXPECT_EQ(checkedAt(kTable, 0), 7);
    EXPECT_EQ(checkedAt(kTable, 2), 9);
    for (long i : {-1L, 3L}) {
        try {
            checkedAt(kTable, i);
            ADD_FAILURE() << i << ": no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::SubscriptOutOfRange) << i;
        }
    }
}

TEST(BoundedArray, MultiDimensionalCellsAreDistinct) {
    // Each cell of a 4-D array must map to its own storage: write a distinct
    // number into every cell, then read all back.
    Array4<int, 0, 2, 1, 3, 0, 1, 5, 6> d;
    int n = 0;
    for (int i = 0; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 0; k <= 1; ++k)
                for (int l = 5; l <= 6; ++l) d(i, j, k, l) = n++;
    n = 0;
    for (int i = 0; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j)
            for (int k = 0; k <= 1; ++k)
                for (int l = 5; l <= 6; ++l) EXPECT_EQ(d(i, j, k, l), n++);
}

TEST(BoundedArray, FirstIndexVariesFastestAsInTheOriginal) {
    // (a, b, c) in (0 To 2, 0 To 3, 0 To 1): flat index a + 3*b + 12*c.
    Array3<int, 0, 2, 0, 3, 0, 1> c;
    c(1, 2, 1) = 7;
    EXPECT_EQ(c.flat(1 + 3 * 2 + 12 * 1), 7);
    Array2<int, 1, 4, 0, 1> b;  // lower bound 1 shifts the first index
    b(2, 1) = 5;
    EXPECT_EQ(b.flat((2 - 1) + 4 * 1), 5);
    EXPECT_THROW(b.flat(8), RuntimeError);
}

TEST(SparseArray4, ReadsBlankUntilWrittenAndKeepsTheBounds) {
    struct Rec {
        double v = 0;
        std::string t;
        bool operator==(const Rec&) const = default;
    };
    SparseArray4<Rec, 0, 33, 0, 33, 0, 4, 0, 4> a, b;
    const auto& ca = a;
    EXPECT_EQ(ca(33, 0, 4, 4), Rec{});
    a(2, 3, 1, 0) = {1.5, "D19"};
    EXPECT_EQ(ca(2, 3, 1, 0).t, "D19");
    EXPECT_EQ(ca(3, 2, 1, 0), Rec{});  // another element
    EXPECT_THROW(a(34, 0, 0, 0), RuntimeError);
    EXPECT_THROW(ca(0, 0, 5, 0), RuntimeError);
    // Equal element by element: a written blank equals one never written.
    EXPECT_FALSE(a == b);
    b(2, 3, 1, 0) = {1.5, "D19"};
    b(0, 0, 0, 0) = Rec{};
    EXPECT_TRUE(a == b);
    a.fill(Rec{});
    EXPECT_EQ(ca(2, 3, 1, 0), Rec{});
    EXPECT_THROW(a.fill(Rec{2.0, ""}), RuntimeError);
}
