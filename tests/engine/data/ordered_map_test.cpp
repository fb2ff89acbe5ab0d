/*
 * Checks that the map iterates in the order keys were first inserted, whatever is updated or
 * removed later.
 */
#include "engine/data/ordered_map.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Order(const engine::OrderedMap<std::string, int>& map) {
    std::string keys;
    for (const auto& [key, value] : map) keys += key + "=" + std::to_string(value) + " ";
    return keys;
}

TEST(OrderedMap, KeepsTheOrderOfFirstInsertionThroughUpdatesAndRemovals) {
    // Sorted, these keys would run 1, 10, 2, so a sorting map would fail.
    engine::OrderedMap<std::string, int> map{{"TurnNo_2", 2}, {"TurnNo_10", 10}, {"TurnNo_1", 1}};
    map.insert_or_assign("TurnNo_2", 20);  // an update keeps its place
    // The missing value starts at 0, so the sum is 3.
    map["TurnNo_3"] += 3;                  // a new key goes to the end
    EXPECT_EQ(Order(map), "TurnNo_2=20 TurnNo_10=10 TurnNo_1=1 TurnNo_3=3 ");
    EXPECT_EQ(map.erase("TurnNo_10"), 1u);
    EXPECT_EQ(map.erase("TurnNo_10"), 0u);
    EXPECT_EQ(Order(map), "TurnNo_2=20 TurnNo_1=1 TurnNo_3=3 ");
    EXPECT_TRUE(map.contains("TurnNo_1"));
    EXPECT_EQ(map.at("TurnNo_3"), 3);
    EXPECT_THROW(map.at("TurnNo_9"), std::out_of_range);
}

}  // namespace
