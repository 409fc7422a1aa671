/*
 * Checks the engine's dynamic Value: lenient integer reads, equality across number types, opaque
 * C++ payloads, weak object references, and maps and lists. Reads do not fail: an integer read
 * that cannot be met returns the caller's default, and a lookup that finds nothing returns a none
 * Value. The integer cases are a table, with one row checked through three accessors.
 */
#include <gtest/gtest.h>

#include "engine/Objects.h"
#include "engine/Value.h"

namespace {

using engine::Value;

struct IntRead {
    Value v;
    int32_t as_int;      // default -1
    int64_t as_int64;    // default -1
    uint32_t as_uint32;  // default 7
};

class LenientIntegers : public ::testing::TestWithParam<IntRead> {};

TEST_P(LenientIntegers, ReadOrDefault)
{
    const auto& c = GetParam();
    EXPECT_EQ(c.v.as_int(-1), c.as_int) << c.v.debug_string();
    EXPECT_EQ(c.v.as_int64(-1), c.as_int64) << c.v.debug_string();
    EXPECT_EQ(c.v.as_uint32(7), c.as_uint32) << c.v.debug_string();
}

// A number or numeric text is accepted only if it is whole and fits the target type. The double
// 4.0 reads as 4, but the text "4.0" is no integer. 4294967295 is too big for as_int, yet fits
// as_int64 and as_uint32. Booleans are not numbers here.
INSTANTIATE_TEST_SUITE_P(
    Cases, LenientIntegers,
    ::testing::Values(IntRead{Value(int32_t(5)), 5, 5, 5}, IntRead{Value("12"), 12, 12, 12},
                      IntRead{Value("-3"), -3, -3, 7}, IntRead{Value(4.0), 4, 4, 4}, IntRead{Value(4.5), -1, -1, 7},
                      IntRead{Value("4.0"), -1, -1, 7}, IntRead{Value("12abc"), -1, -1, 7}, IntRead{Value(""), -1, -1, 7},
                      IntRead{Value(true), -1, -1, 7}, IntRead{Value(), -1, -1, 7},
                      IntRead{Value(uint32_t(4294967295u)), -1, 4294967295LL, 4294967295u},
                      IntRead{Value(int64_t(1) << 40), -1, int64_t(1) << 40, 7},
                      IntRead{Value(uint64_t(18446744073709551615ull)), -1, -1, 7}));

TEST(Values, EqualityByValue)
{
    EXPECT_EQ(Value(int32_t(3)), Value(uint64_t(3)));
    EXPECT_EQ(Value(3.0), Value(int64_t(3)));
    // Both have the same 64 bits, so the comparison has to respect the sign and not merely cast.
    EXPECT_NE(Value(int64_t(-1)), Value(uint64_t(18446744073709551615ull)));
    EXPECT_NE(Value(1), Value(true));
    EXPECT_NE(Value("3"), Value(3));
    EXPECT_EQ(Value(engine::ValueList{1, "a"}), Value(engine::ValueList{int64_t(1), "a"}));
    // Maps compare by content; the order of insertion does not count.
    EXPECT_EQ(Value(engine::ValueMap{{"a", 1}, {"b", 2}}), Value(engine::ValueMap{{"b", 2}, {"a", 1}}));
    EXPECT_NE(Value(engine::ValueMap{{"a", 1}}), Value(engine::ValueMap{{"a", 2}}));

    struct Big {
        double f;
        int j;
        bool operator==(const Big&) const = default;
    };
    struct NoEq {
        int x;
    };
    EXPECT_EQ(Value::opaque(Big{1.5, 2}), Value::opaque(Big{1.5, 2}));
    EXPECT_NE(Value::opaque(Big{1.5, 2}), Value::opaque(Big{1.5, 3}));
    Value a = Value::opaque(NoEq{1});
    Value copy = a;
    EXPECT_EQ(a, copy); // same value by identity
    // NoEq has no operator==, so only copies of one Value are equal; a second payload with the
    // same x is not.
    EXPECT_NE(a, Value::opaque(NoEq{1}));
}

TEST(Values, OpaqueAndObjectSlots)
{
    engine::App app;
    struct Money {
        double v;
    };
    Value m = Value::opaque(Money{12.5});
    ASSERT_NE(m.get_opaque<Money>(), nullptr);
    EXPECT_EQ(m.get_opaque<Money>()->v, 12.5);
    // The payload is handed out only as the type it was stored with; asking for another gives
    // null.
    EXPECT_EQ(m.get_opaque<int>(), nullptr);

    auto& o = engine::create_object("Target");
    Value ref = engine::Ref<engine::GameObject>(&o);
    EXPECT_EQ(ref.as_ref<engine::GameObject>().get(), &o);
    EXPECT_EQ(ref, Value(engine::Ref<engine::GameObject>(&o)));
    engine::destroy(&o);
    // The Value does not keep the object alive; after the destroy its reference reads as empty.
    EXPECT_FALSE(ref.as_object());
}

TEST(Values, MapsAndLists)
{
    Value v;
    // Setting a key turns an empty Value into a map, as push_back() below turns one into a list.
    v.set("title", "Hello");
    v.set("msg", "World");
    v.set("title", "Again");
    ASSERT_EQ(v.as_map().size(), 2u);
    EXPECT_EQ(v.as_map()[0].first, "title"); // insertion order, replaced in place
    EXPECT_EQ(v["title"].as_text(), "Again");
    EXPECT_TRUE(v["nope"].is_none());
    // Indexing a number by key, or a list past its end, gives none as a missing key does.
    EXPECT_TRUE(Value(5)["x"].is_none());
    Value l;
    l.push_back(1);
    l.push_back("two");
    EXPECT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].as_text(), "two");
    EXPECT_TRUE(l[9].is_none());
}

} // namespace
