#include "FamilyList.h"
#include "levels/shared/Families.h"

namespace levels {

// Each family defines `Family <folder>Family()` in tools/levels/<folder>.
#define ZN_DECLARE_FAMILY(folder) Family folder##Family();
ZN_LEVEL_FAMILIES(ZN_DECLARE_FAMILY)
#undef ZN_DECLARE_FAMILY

std::vector<Family> allFamilies() {
    return {
#define ZN_FAMILY_ITEM(folder) folder##Family(),
        ZN_LEVEL_FAMILIES(ZN_FAMILY_ITEM)
#undef ZN_FAMILY_ITEM
    };
}

}  // namespace levels
