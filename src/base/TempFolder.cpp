/*
 * Creates a uniquely named folder with mkdtemp, which fills in the X's within m_path, and removes
 * it without throwing.
 */
#include "base/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "zephyrnook-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
