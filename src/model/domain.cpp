#include "model/domain.h"

#include "model/family.h"

#include <array>

namespace plotvik {

std::optional<DefaultDomain> defaultDomain(FunctionFamily family, int level)
{
    static constexpr std::array<float, 4> kStandard { 10, 100, 1000, 10000 };
    static constexpr std::array<float, 3> kFine { 5, 10, 100 };
    if (level < 1)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(level - 1);
    if (usesFineScale(family)) {
        if (index >= kFine.size())
            return std::nullopt;
        return DefaultDomain { -kFine[index], kFine[index] };
    }
    if (index >= kStandard.size())
        return std::nullopt;
    return DefaultDomain { -kStandard[index], kStandard[index] };
}

} // namespace plotvik
