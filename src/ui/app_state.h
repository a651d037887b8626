#pragma once

#include "model/domain.h"
#include "model/family.h"
#include "render/graph_state.h"

#include <array>
#include <cstdint>

namespace plotvik {

/// The program's switches, read from the settings store.
struct ProgramSwitches {
    /// 1 low, 2 medium, 3 high; 0 while unset, which draws like 1.
    int graphQuality = 0;
    bool showDefinitionOnOpen = false;
    bool autoCheckVersion = false;
};

/// The state every window and dialog shares. The main window owns the one instance and hands it to
/// each window by reference; nothing else keeps shared state.
struct AppState {
    GraphState graph;
    GraphColors colours {};
    FamilyColors familyColours;
    ClearedListColours clearedListColours;
    DomainState domain;
    ProgramSwitches switches;
    /// Open windows per family, index = family code - 1.
    std::array<std::int16_t, kFamilyCount> windowCounters {};
    bool listBusy = false;
    int nextListRow = 1;
    FunctionFamily activeFamily = FunctionFamily::Linear;
    /// The fourth parameter of the linear-fractional function last read.
    float paramD = 0;
};

} // namespace plotvik
