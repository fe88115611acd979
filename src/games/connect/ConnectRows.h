#pragma once

namespace frame {
class PuzzleTable;
}

/// Adds the seven classic and nine extension packages of Connect.
void addConnectRows(frame::PuzzleTable& table);
