#include <gmock/gmock.h>

#include "levels/shared/Families.h"
#include "levels/shared/Verify.h"

namespace levels {
namespace {

struct ShippedTable {
    std::string game;
    Table table;
};

std::vector<ShippedTable> shippedTables() {
    std::vector<ShippedTable> tables;
    for (const Family& family : allFamilies()) {
        for (const Table& table : family.tables) tables.push_back({family.game, table});
    }
    return tables;
}

class ShippedLevels : public testing::TestWithParam<ShippedTable> {};

TEST_P(ShippedLevels, PassTheirProof) {
    const auto rows = readTable(GetParam().table, ZN_LEVELS_FOLDER);
    ASSERT_TRUE(rows) << rows.error();
    EXPECT_THAT(verify(GetParam().table, *rows, 2), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, ShippedLevels, testing::ValuesIn(shippedTables()), [](const auto& test) {
    std::string name = test.param.game + "_" + test.param.table.file;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

}  // namespace
}  // namespace levels
