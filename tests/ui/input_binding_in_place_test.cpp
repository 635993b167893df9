// The store and the input checks work on the data model in place: neither
// makes a second model (9 MB) on the way, and a refused store still leaves
// every item as it was.
#include <atomic>
#include <cstdlib>
#include <new>

#include "input_binding_fixture.h"

namespace {

// Allocations of at least the size of a whole data model, counted across the
// test program (every other allocation passes straight to malloc).
std::atomic<long> wholeModelAllocations{0};

void* allocate(std::size_t n) {
    if (n >= sizeof(zuv::data::DesignData)) ++wholeModelAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace zuv::ui::binding::test {
namespace {

using main::GetMode;

TEST_F(InputBindingTest, StoreAndChecksMakeNoSecondModel) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater_head"));
    // A bottom 0.5 m deeper: the filling of 18.2 m and the lid of 0.5 m still
    // fit above the slab.
    box("T5")->setText("-17.5");
    const long before = wholeModelAllocations;
    EXPECT_FALSE(window->binding().ChkValue());
    EXPECT_TRUE(window->binding().GetValue(GetMode::Compare));
    EXPECT_FALSE(window->binding().GetValue(GetMode::Store));
    EXPECT_DOUBLE_EQ(window->data().Hyoukou(data::codes::HyoukouIchi::Katan), -17.5)
        << "the edit was stored";
    EXPECT_EQ(wholeModelAllocations - before, 0);
}

// A store refused by a later page (the uplift box of the external forces)
// puts back what earlier pages had already stored in place.
TEST_F(InputBindingTest, ARefusedStoreInPlacePutsBackWhatItHadStored) {
    ASSERT_TRUE(open());
    openByMenu(sample("breakwater"));
    const double bottom = window->data().Hyoukou(data::codes::HyoukouIchi::Katan);
    box("T5")->setText("-12.5");
    box("T揚", 1)->setText("1.2.3");
    const auto kept = std::make_unique<data::DesignData>(window->data());
    EXPECT_TRUE(window->binding().GetValue(GetMode::Store));
    EXPECT_DOUBLE_EQ(window->data().Hyoukou(data::codes::HyoukouIchi::Katan), bottom);
    EXPECT_TRUE(window->data() == *kept);
    EXPECT_TRUE(window->binding().ChkValue());
    EXPECT_TRUE(window->data() == *kept) << "the checks store nothing";
    box("T揚", 1)->setText("");
}

}  // namespace
}  // namespace zuv::ui::binding::test
