#pragma once

#include "commands/domain_check_command.h"
#include "commands/domain_input.h"
#include "commands/draw_command.h"
#include "commands/sweep.h"
#include "model/domain.h"
#include "model/family.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// Helpers shared by the sweep's slider steps and its update command; not for the windows.

namespace plotvik::detail {

inline constexpr std::array<SweepParameter, kSweepRowCount> kRows { SweepParameter::A, SweepParameter::B,
    SweepParameter::C, SweepParameter::D };

/// The rows the window has: A, B, C everywhere, D in the linear-fractional window.
std::size_t rowCount(FunctionFamily family);

/// A whole number for a slider: rounded half to even; NaN reads 0, and a value beyond what a slider can
/// hold stays at a bound well inside the int range, so later arithmetic cannot overflow.
int sliderInt(double value);

/// The text of a slider position: tenths for the exponential and logarithm A slider.
std::string sliderText(bool tenths, int position);

/// Parameters from the value boxes (b and c whole, ties to even), or the row whose value cannot be a
/// parameter (beyond single precision or the whole range).
struct ParamsRead {
    std::optional<FunctionParams> params;
    std::size_t failedRow = 0;
};

ParamsRead readParams(FunctionFamily family, const std::array<std::string, kSweepRowCount>& t);

/// `CheckScale` as the family's window has it.
int checkScale(FunctionFamily family, const FunctionParams& p, const DomainState& domain);

PropertiesDomainCheckInput domainCheckInput(
    FunctionFamily family, int level, const std::array<std::string, kSweepRowCount>& values, const DomainInput& domain);

} // namespace plotvik::detail
