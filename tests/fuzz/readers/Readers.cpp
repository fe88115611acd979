/*
 * Gathers the readers into one list: the shared ones, then the mini games', then each family's.
 * The family macro is expanded twice, first to declare the functions and then to append what they
 * return.
 */
#include "fuzz/readers/Readers.h"

#include <vector>

#include "FamilyList.h"

namespace fuzz {

// Each family defines `std::vector<Reader> <folder>Readers()` in a folder of its own here.
#define ZN_DECLARE_READERS(folder) std::vector<Reader> folder##Readers();
ZN_FUZZ_FAMILIES(ZN_DECLARE_READERS)
#undef ZN_DECLARE_READERS

std::span<const Reader> allReaders() {
    // Built once, on the first call, and never changed afterwards, so the spans handed out stay
    // valid until the program ends.
    static const std::vector<Reader> kReaders = [] {
        std::vector<Reader> readers = {
            {"save", readSave},           {"settings", readSettings},
            {"table", readTable},         {"art", readArt},
            {"json", readJson},           {"standin", readStandInFiles},
            {"promotion", readPromotion}, {"promotion_pack", readPromotionPack},
        };
        for (const Reader& reader : miniGameReaders()) readers.push_back(reader);
#define ZN_ADD_READERS(folder) \
    for (const Reader& reader : folder##Readers()) readers.push_back(reader);
        ZN_FUZZ_FAMILIES(ZN_ADD_READERS)
#undef ZN_ADD_READERS
        return readers;
    }();
    return kReaders;
}

}  // namespace fuzz
