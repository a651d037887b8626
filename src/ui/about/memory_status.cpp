#include "ui/about/memory_status.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace plotvik {

namespace {

    /// The value of the line "`key`:   1234 kB" in bytes; 0 when there is no such line.
    std::uint64_t kibiField(std::string_view text, std::string_view key)
    {
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            const std::string_view line = text.substr(start, end - start);
            start = end + 1;
            if (line.size() <= key.size() || !line.starts_with(key) || line[key.size()] != ':')
                continue;
            std::string_view rest = line.substr(key.size() + 1);
            const std::size_t digits = rest.find_first_not_of(" \t");
            if (digits == std::string_view::npos)
                return 0;
            rest.remove_prefix(digits);
            std::uint64_t value = 0;
            const auto [last, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
            if (error != std::errc {})
                return 0;
            // The kernel writes these sizes in kibibytes ("kB"); a line without the unit is a count.
            const bool kibibytes
                = std::string_view(last, rest.data() + rest.size()).find("kB") != std::string_view::npos;
            return kibibytes ? value * 1024 : value;
        }
        return 0;
    }

    std::string paddedLine(std::string_view label, std::uint64_t value)
    {
        constexpr std::size_t kValueWidth = 11;
        std::string number = std::to_string(value);
        std::string line(label);
        if (number.size() < kValueWidth)
            line.append(kValueWidth - number.size(), ' ');
        line += number;
        line += "\r\n";
        return line;
    }

} // namespace

MemoryStatus parseMemoryStatus(std::string_view meminfo, std::string_view selfStatus, std::uint64_t userAddressSpace)
{
    MemoryStatus status;
    status.totalPhysical = kibiField(meminfo, "MemTotal");
    // MemAvailable counts the caches the kernel gives back on demand; MemFree alone would call them used.
    status.availablePhysical = std::min(kibiField(meminfo, "MemAvailable"), status.totalPhysical);
    status.totalPageFile = kibiField(meminfo, "SwapTotal");
    status.availablePageFile = std::min(kibiField(meminfo, "SwapFree"), status.totalPageFile);
    status.totalVirtual = userAddressSpace;
    const std::uint64_t used = std::min(kibiField(selfStatus, "VmSize"), userAddressSpace);
    status.availableVirtual = userAddressSpace - used;
    if (status.totalPhysical > 0) {
        const std::uint64_t inUse = status.totalPhysical - status.availablePhysical;
        // Whole percent, half up; the product cannot overflow below 2^57 bytes of memory.
        status.loadPercent = (inUse * 200 / status.totalPhysical + 1) / 2;
    }
    return status;
}

std::string memoryStatusText(const MemoryStatus& status)
{
    const std::array<std::pair<std::string_view, std::uint64_t>, 7> lines { {
        { "% used:                ", status.loadPercent },
        { "Total physical memory: ", status.totalPhysical },
        { "Physical memory free:  ", status.availablePhysical },
        { "Total page file size:  ", status.totalPageFile },
        { "Free page file size:   ", status.availablePageFile },
        { "Total virtual memory:  ", status.totalVirtual },
        { "Free virtual memory:   ", status.availableVirtual },
    } };
    std::string text;
    for (const auto& [label, value] : lines)
        text += paddedLine(label, value);
    return text;
}

std::uint64_t userAddressSpaceBytes()
{
    // The kernel's TASK_SIZE: the lower half of the canonical address space less its top guard page on
    // x86-64, 48 bits on 64-bit ARM, and the 3 GiB user split of 32-bit kernels.
#if defined(__x86_64__)
    return (std::uint64_t { 1 } << 47) - 4096;
#elif defined(__aarch64__)
    return std::uint64_t { 1 } << 48;
#else
    if constexpr (sizeof(void*) == 8)
        return std::uint64_t { 1 } << 47;
    else
        return std::uint64_t { 3 } << 30;
#endif
}

} // namespace plotvik
