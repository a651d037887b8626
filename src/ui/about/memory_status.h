#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plotvik {

/// The system's memory as the About box's memory page shows it; sizes in bytes.
struct MemoryStatus {
    std::uint64_t loadPercent = 0;
    std::uint64_t totalPhysical = 0;
    std::uint64_t availablePhysical = 0;
    std::uint64_t totalPageFile = 0;
    std::uint64_t availablePageFile = 0;
    std::uint64_t totalVirtual = 0;
    std::uint64_t availableVirtual = 0;

    bool operator==(const MemoryStatus&) const = default;
};

/// The status from the texts of /proc/meminfo and /proc/self/status: physical memory is MemTotal and
/// MemAvailable, the page file is the swap (SwapTotal, SwapFree), the virtual memory is the user address
/// space `userAddressSpace` and what the process's VmSize leaves of it. The load is the share of physical
/// memory not available, rounded to a whole percent. A line that is missing or unreadable counts as 0.
MemoryStatus parseMemoryStatus(std::string_view meminfo, std::string_view selfStatus, std::uint64_t userAddressSpace);

/// The seven lines of the memory page: a label of 23 characters, the value right-aligned in 11 (a wider
/// value takes the room it needs), each line ending in CR LF.
std::string memoryStatusText(const MemoryStatus& status);

/// The bytes of address space a process of this platform may use.
std::uint64_t userAddressSpaceBytes();

} // namespace plotvik
