/*
 * Checks the stack helpers over std::vector, the lookup of enumerations by name, range tests,
 * rounding to decimal places, the array-to-list helpers and the showing and hiding of objects. The
 * Screen enumeration and its EnumTraits entries feed both the stack tests and the name tests, so a
 * change to its values or names shifts the expectations of both. The numeric tests are tables that
 * hold the input beside the expected result. Only the Show/Hide test needs a world, and it gets
 * one from FoundationTest.
 */
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "FoundationTest.h"
#include "foundation/ArrayExtensions.h"
#include "foundation/EnumUtil.h"
#include "foundation/GameObjectExtensions.h"
#include "foundation/ListQueueStack.h"
#include "foundation/NumericalExtension.h"

namespace Stack = Tavrix::Game::ListQueueStack;
namespace NumericalExtension = Tavrix::Core::Extension::NumericalExtension;
namespace ArrayExtensions = Tavrix::Core::Extension::ArrayExtensions;
namespace EnumUtil = Tavrix::Core::Extension::EnumUtil;

namespace {
// Listed out of value order on purpose.
enum class Screen : int32_t { Menu = 3, Base = 0, Shop = 7, Play = 1 };
}  // namespace

// Stands outside the unnamed namespace because a template can be specialized only in a scope that
// encloses its own. It must also come before the first use of EnumTraits<Screen>.
template <>
struct Tavrix::Core::Extension::EnumTraits<Screen> {
    // Repeats the scrambled order of the enumeration, so ValuesComeInAscendingOrder can pass only
    // if GetValues sorts; a table already in order would hide a missing sort.
    static constexpr auto entries = std::to_array<EnumEntry<Screen>>({
        {Screen::Menu, "Menu"},
        {Screen::Base, "Base"},
        {Screen::Shop, "Shop"},
        {Screen::Play, "Play"},
    });
};

namespace {

// ---- ListQueueStack ----------------------------------------------------------------------------------

TEST(ListQueueStackTest, EmptyStackGivesTheZeroValue) {
    std::vector<Screen> history;
    EXPECT_TRUE(Stack::IsStackEmpty(history));
    // Base has the value 0, so Peek and Pop alone cannot tell an empty stack from one with Base on
    // top. Callers that care ask IsStackEmpty first.
    EXPECT_EQ(Stack::Peek(history), Screen::Base);
    EXPECT_EQ(Stack::Pop(history), Screen::Base);
    EXPECT_TRUE(history.empty());

    // For pointers the zero value is null.
    std::vector<std::string*> pointers;
    EXPECT_EQ(Stack::Pop(pointers), nullptr);
}

TEST(ListQueueStackTest, LastPushedIsOnTop) {
    std::vector<Screen> history;
    Stack::Push(history, Screen::Menu);
    Stack::Push(history, Screen::Shop);

    EXPECT_FALSE(Stack::IsStackEmpty(history));
    EXPECT_TRUE(Stack::Contains(history, Screen::Menu));
    EXPECT_FALSE(Stack::Contains(history, Screen::Play));
    // Peek and the Pop after it both give Shop, which shows that Peek leaves the element in place.
    EXPECT_EQ(Stack::Peek(history), Screen::Shop);
    EXPECT_EQ(Stack::Pop(history), Screen::Shop);
    EXPECT_EQ(Stack::Pop(history), Screen::Menu);
    EXPECT_TRUE(Stack::IsStackEmpty(history));
}

TEST(ListQueueStackTest, ClearStackReleasesTheCapacity) {
    // Round brackets make 100 elements of value 1; braces would make a list of the two numbers.
    std::vector<int> history(100, 1);
    Stack::ClearStack(history);
    EXPECT_TRUE(history.empty());
    // std::vector::clear leaves the capacity as it was, so this holds only if the storage itself
    // is given up.
    EXPECT_EQ(history.capacity(), 0u);
}

// ---- enumerations by name -------------------------------------------------------------------------------

TEST(EnumUtilTest, ValuesComeInAscendingOrder) {
    // By value: Base 0, Play 1, Menu 3, Shop 7. The brackets around the list keep the macro from
    // splitting its argument at the commas.
    EXPECT_EQ(EnumUtil::GetValues<Screen>(), (std::vector<Screen>{Screen::Base, Screen::Play, Screen::Menu, Screen::Shop}));
}

TEST(EnumUtilTest, NamesRoundTrip) {
    for (Screen screen : EnumUtil::GetValues<Screen>()) {
        Screen parsed = Screen::Base;
        ASSERT_TRUE(EnumUtil::TryParse(EnumUtil::ToString(screen), parsed));
        EXPECT_EQ(parsed, screen);
    }
    EXPECT_EQ(EnumUtil::ToString(Screen::Shop), "Shop");
    // A value without an entry comes out as its number.
    EXPECT_EQ(EnumUtil::ToString(static_cast<Screen>(42)), "42");

    // Starts from a value other than zero, so that a TryParse which reset its output on failure
    // would be noticed.
    Screen kept = Screen::Menu;
    // Names must match exactly: wrong case, a trailing blank, the number of Shop and an empty text
    // are all refused.
    for (const char* text : {"shop", "Shop ", "7", ""}) {
        EXPECT_FALSE(EnumUtil::TryParse(text, kept)) << '"' << text << '"';
        EXPECT_EQ(kept, Screen::Menu);
    }
}

// ---- NumericalExtension ----------------------------------------------------------------------------------

TEST(NumericalExtensionTest, BetweenIncludesBothEnds) {
    struct Case {
        int32_t value;
        bool inside;
    };
    for (const Case c : {Case{5, true}, Case{9, true}, Case{7, true}, Case{4, false}, Case{10, false}}) {
        EXPECT_EQ(NumericalExtension::Between(c.value, 5, 9), c.inside) << c.value;
        // int16_t{5} and int16_t{9} give all three arguments one type; plain literals would be
        // int.
        EXPECT_EQ(NumericalExtension::Between(static_cast<int16_t>(c.value), int16_t{5}, int16_t{9}), c.inside);
        EXPECT_EQ(NumericalExtension::Between(static_cast<float>(c.value), 5.0f, 9.0f), c.inside);
        EXPECT_EQ(NumericalExtension::Between(static_cast<double>(c.value), 5.0, 9.0), c.inside);
    }
    EXPECT_FALSE(NumericalExtension::Between(9.0001, 5.0, 9.0));
}

TEST(NumericalExtensionTest, RoundingIsDecimalForDoubles) {
    struct Case {
        double number;
        int32_t places;
        double down, up;
    };
    // Down means towards negative infinity and up towards positive infinity, so -2.781 at two
    // places gives -2.79 and -2.78. Negative places count tens: 1234.5 at -2 lies between 1200 and
    // 1300. EXPECT_EQ compares exactly, so a result has to be the very double that the decimal
    // literal stands for.
    const Case cases[] = {
        {2.789, 2, 2.78, 2.79},
        {-2.781, 2, -2.79, -2.78},
        {2.78, 2, 2.78, 2.78},      // already at two places: binary 2.78 is a hair below, and stays
        {1.1, 2, 1.1, 1.1},         // binary 1.1 × 100 is a hair above 110
        {0.1 + 0.2, 1, 0.3, 0.3},   // the sum's binary error is not a digit of its own
        {1234.5, 0, 1234, 1235},
        {-0.5, 0, -1, 0},
        {1234.5, -2, 1200, 1300},
        {-1234.5, -2, -1300, -1200},
        {0.000123456, 5, 0.00012, 0.00013},
        {5.0, 3, 5.0, 5.0},
        {0.0, 2, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumericalExtension::RoundDown(c.number, c.places), c.down) << c.number << " @" << c.places;
        EXPECT_EQ(NumericalExtension::RoundUp(c.number, c.places), c.up) << c.number << " @" << c.places;
    }
    EXPECT_EQ(NumericalExtension::RoundDown(7.9), 7.0);  // places default to 0
}

TEST(NumericalExtensionTest, RoundingIsDecimalForFloats) {
    struct Case {
        float number;
        int32_t places;
        float down, up;
    };
    // The expected values are float literals because 2.78f widened to double is not 2.78.
    const Case cases[] = {
        {2.789f, 2, 2.78f, 2.79f},
        {-2.781f, 2, -2.79f, -2.78f},
        {1.1f, 2, 1.1f, 1.1f},
        {0.35f, 1, 0.3f, 0.4f},
        {16.5f, -1, 10.0f, 20.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumericalExtension::RoundDown(c.number, c.places), c.down) << c.number << " @" << c.places;
        EXPECT_EQ(NumericalExtension::RoundUp(c.number, c.places), c.up) << c.number << " @" << c.places;
    }
}

TEST(NumericalExtensionTest, RoundingIntegersWorksOnTensAndSaturates) {
    using Int32Limits = std::numeric_limits<int32_t>;
    using Int64Limits = std::numeric_limits<int64_t>;
    struct Case {
        int64_t number;
        int32_t places;
        int64_t down, up;
    };
    // Positive places leave an integer as it is: 5 at 2 stays 5. At -3 the step is 1000, so 5 lies
    // between 0 and 1000, and -5 between -1000 and 0.
    const Case cases[] = {
        {1234, -2, 1200, 1300},
        {-1234, -2, -1300, -1200},
        {1200, -2, 1200, 1200},
        {5, 2, 5, 5},
        {5, -3, 0, 1000},
        {-5, -3, -1000, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumericalExtension::RoundDown(c.number, c.places), c.down) << c.number << " @" << c.places;
        EXPECT_EQ(NumericalExtension::RoundUp(c.number, c.places), c.up) << c.number << " @" << c.places;
        // The same cases once more as int32_t; each number in the table fits, so the cast loses
        // nothing.
        EXPECT_EQ(NumericalExtension::RoundDown(static_cast<int32_t>(c.number), c.places), c.down);
        EXPECT_EQ(NumericalExtension::RoundUp(static_cast<int32_t>(c.number), c.places), c.up);
    }
    // 2147483647 rounded up to tens would be 2147483650, which int32_t cannot hold, so the result
    // stays at the limit.
    EXPECT_EQ(NumericalExtension::RoundUp(Int32Limits::max(), -1), Int32Limits::max());
    EXPECT_EQ(NumericalExtension::RoundDown(Int32Limits::min(), -1), Int32Limits::min());
    EXPECT_EQ(NumericalExtension::RoundDown(Int64Limits::min(), -1), Int64Limits::min());
    // A step of 10^25 is larger than any int64_t. Rounding up therefore stops at the maximum,
    // while rounding down gives 0.
    EXPECT_EQ(NumericalExtension::RoundUp(Int64Limits::max(), -25), Int64Limits::max());
    EXPECT_EQ(NumericalExtension::RoundDown(Int64Limits::max(), -25), 0);
}

// ---- ArrayExtensions ---------------------------------------------------------------------------------------

TEST(ArrayExtensionsTest, ToListAndAddKeepTheOrder) {
    const std::array<int, 3> first{3, 1, 2};
    const int second[] = {9, 8};
    EXPECT_EQ(ArrayExtensions::ToList(first), (std::vector<int>{3, 1, 2}));
    // The two inputs may be different kinds of array, and both are const, so the joined list is a
    // new vector.
    EXPECT_EQ(ArrayExtensions::Add(first, second), (std::vector<int>{3, 1, 2, 9, 8}));
    EXPECT_EQ(ArrayExtensions::Add(std::vector<int>{}, second), (std::vector<int>{9, 8}));
}

// ---- Show / Hide -------------------------------------------------------------------------------------------

using ShowHideTest = FoundationTest;

TEST_F(ShowHideTest, ShowAndHideSwitchTheObject) {
    Engine::GameObject* panel = world.CreateGameObject("Panel");
    Engine::GameObject* label = world.CreateGameObject("Label", panel);

    // Hide is called with a pointer and Show with a reference. Label is never switched itself: it
    // follows its parent.
    Tavrix::Core::Extension::Hide(panel);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(label->activeInHierarchy());
    Tavrix::Core::Extension::Show(*panel);
    EXPECT_TRUE(label->activeInHierarchy());

    // Nothing is expected of the null calls except that they return. The cast gives the bare
    // nullptr a type by which an overload can be chosen.
    Tavrix::Core::Extension::Hide(static_cast<Engine::GameObject*>(nullptr));
    Tavrix::Core::Extension::Show(static_cast<Engine::GameObject*>(nullptr));
}

}  // namespace
