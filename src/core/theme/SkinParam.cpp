/*
 * Holds the shared skin rows and builds a row's colour from its three channels.
 */
#include "core/theme/SkinParam.h"

std::vector<SkinParam> g_vectorSkinParam;

Color SkinParam::color() const {
    return Color::rgb(red, green, blue);
}
