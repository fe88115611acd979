/*
 * Opens the C maths library by name, calls a function found in it, then asks for a function and a
 * library that do not exist.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "base/SharedLibrary.h"

namespace {

TEST(SharedLibrary, FindsAFunctionThatWorksAndSaysWhatIsMissing) {
    const std::optional<SharedLibrary> maths = SharedLibrary::open("libm.so.6");
    ASSERT_TRUE(maths);
    double (*hypotenuse)(double, double) = nullptr;
    ASSERT_TRUE(maths->find(hypotenuse, "hypot"));
    EXPECT_EQ(hypotenuse(3, 4), 5);

    // Starts out non-null, so the null check below proves that a failed find clears the pointer.
    void (*missing)() = &abort;
    EXPECT_FALSE(maths->find(missing, "no_such_function"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_FALSE(SharedLibrary::open("libno-such-library.so.1"));
}

}  // namespace
