/*
 * Reads the shipped tables of the families and runs the proof on each as a test of its own.
 */
#include <gmock/gmock.h>

#include "levels/shared/Families.h"
#include "levels/shared/Verify.h"

namespace levels {
namespace {

struct ShippedTable {
    Family family;
    Table table;
};

// Pairs each table with its family, because the tables that come before it can only be found
// through the family.
std::vector<ShippedTable> shippedTables() {
    std::vector<ShippedTable> tables;
    for (const Family& family : allFamilies()) {
        for (const Table& table : family.tables) tables.push_back({family, table});
    }
    return tables;
}

class ShippedLevels : public testing::TestWithParam<ShippedTable> {};

// Each table is proven after the game's tables before it, so that none holds a copy of theirs.
TEST_P(ShippedLevels, PassTheirProof) {
    const auto rows = readTable(GetParam().table, ZN_LEVELS_FOLDER);
    ASSERT_TRUE(rows) << rows.error();
    auto taken = takenBefore(GetParam().family, GetParam().table, ZN_LEVELS_FOLDER, 2);
    ASSERT_TRUE(taken) << taken.error();
    EXPECT_THAT(verify(GetParam().table, *rows, 2, *taken), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, ShippedLevels, testing::ValuesIn(shippedTables()), [](const auto& test) {
    std::string name = test.param.family.game + "_" + test.param.table.file;
    for (char& c : name) {
        // Test names may hold only letters, digits and underscores, so "expand/A.csv" becomes
        // "expand_A_csv". The cast matters because `isalnum` is undefined for negative values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

}  // namespace
}  // namespace levels
