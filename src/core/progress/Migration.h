#pragma once

namespace core {

class GameList;

/// Brings progress stored by older versions up to date. Each step runs once for each installation.
/// Answers whether a step reset the stored theme. The lock table must be loaded.
bool migrateStoredData(const GameList& games);

/// Ends the Christmas event, once for each installation.
void migrateExtraBox();

}  // namespace core
